// The battle scene (build index 2): the towers, the card board, the turn flow and the
// match screens, under one screen canvas, with the match bootstrap (GameLevel).
#pragma once

namespace platform {
class World;
}

namespace scenes {

void buildBattleScene(platform::World& world);

}  // namespace scenes

// The home scene (build index 1): the battle number, the coin balance, the settings
// toggles and the play button that leads into the battle.
#pragma once

namespace platform {
class World;
}

namespace scenes {

void buildHomeScene(platform::World& world);

}  // namespace scenes

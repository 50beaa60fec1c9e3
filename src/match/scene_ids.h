// The game's build list of scenes, by the numbers the engine's scene loader takes: the
// game code that changes scenes (the result and home screens) names them here; the content
// registers a builder for each (scenes/game_scenes.cpp).
#pragma once

namespace game {

inline constexpr int kStartScene = 0;   // loads the home scene once it has run
inline constexpr int kHomeScene = 1;
inline constexpr int kBattleScene = 2;

}  // namespace game

// The game's build list of scenes: 0 the start scene (loads the home scene once it has
// run), 1 the home scene, 2 the battle scene; plus a small sample scene for the engine.
#pragma once

namespace platform {
class Engine;
}

namespace scenes {

inline constexpr int kStartScene = 0;
inline constexpr int kHomeScene = 1;
inline constexpr int kBattleScene = 2;
inline constexpr int kSampleScene = 3;

void registerGameScenes(platform::Engine& engine);

}  // namespace scenes

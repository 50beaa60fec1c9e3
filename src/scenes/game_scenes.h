// Registers a builder for every scene of the build list (match/scene_ids.h).
#pragma once

#include "match/scene_ids.h"

namespace platform {
class Engine;
}

namespace scenes {

using game::kBattleScene;
using game::kHomeScene;
using game::kStartScene;

void registerGameScenes(platform::Engine& engine);

}  // namespace scenes

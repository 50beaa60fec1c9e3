// The two strike managers of the battle scene, each with its starting place, its bomb
// drop place and the templates of its three air units.
#pragma once

#include "platform/core/ref.h"

namespace platform {
class World;
}

namespace game {
class AirStrikeManager;
class EnemyStrikeManager;
}  // namespace game

namespace scenes {

struct StrikeContent {
  platform::Ref<game::AirStrikeManager> player;
  platform::Ref<game::EnemyStrikeManager> enemy;
};

// Adds "AirStrikeManager" and "EnemyStrikeManager" with their places. The tower
// generators fill the target lists; nothing else is needed.
StrikeContent addStrikeManagers(platform::World& world);

}  // namespace scenes

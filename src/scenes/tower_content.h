// The towers' part of the battle scene: the ground, both tower generators with their floor
// templates and slots, the side grounds, the strike managers, the hero spawn places, the
// shock wave effects, and the combined health bar on the canvas.
#pragma once

#include "platform/core/ref.h"
#include "towers/combined_health_bar.h"
#include "towers/enemy_tower_generator.h"
#include "towers/tower_generator.h"

namespace platform {
class World;
class Node;
}  // namespace platform

namespace scenes {

struct TowerContent {
  platform::Ref<game::TowerGenerator> player;
  platform::Ref<game::EnemyTowerGenerator> enemy;
  platform::Ref<game::CombinedHealthBar> healthBar;
};

// Builds everything under the world's roots (the health bar under `canvas`). The
// generators register their Instance at their start step; GameLevel starts the builds.
TowerContent addTowers(platform::World& world, platform::Node& canvas);

}  // namespace scenes

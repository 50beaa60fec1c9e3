#include "scenes/strike_content.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "scenes/tower_parts.h"
#include "scenes/tuning/strikes.h"
#include "strikes/air_strike_manager.h"
#include "strikes/enemy_strike_manager.h"

#include <string>

namespace scenes {

namespace ts = tuning::strikes;
using platform::Node;
using platform::Vec3;

namespace {

template <typename Manager>
Manager& addManager(platform::World& world, const std::string& name, bool isEnemy) {
  // The player's side is on the left: its units start at -x and drop at the middle's
  // left, towards the enemy's tower.
  const float side = isEnemy ? 1.0f : -1.0f;
  auto& m = world.createNode(name).add<Manager>();
  // The enemy's units start turned half about y, so that they face the player's side.
  Node& start = world.createNode(name + "Start");
  start.setPosition({side * ts::kStart.x, ts::kStart.y, ts::kStart.z});
  start.setEuler({0, isEnemy ? 180.0f : 0.0f, 0});
  m.Startingposition = start.ref();
  Node& drop = world.createNode(name + "BombDrop");
  drop.setPosition({side * ts::kBombDrop.x, ts::kBombDrop.y, 0});
  m.BombDropPlace = drop.ref();
  m.DroneTemplate = attackDroneTemplate(isEnemy);
  m.PlaneTemplate = bomberTemplate(isEnemy);
  m.HealDroneTemplate = healDroneTemplate(isEnemy);
  return m;
}

}  // namespace

StrikeContent addStrikeManagers(platform::World& world) {
  auto& player = addManager<game::AirStrikeManager>(world, "AirStrikeManager", false);
  auto& enemy = addManager<game::EnemyStrikeManager>(world, "EnemyStrikeManager", true);
  return {player.ref<game::AirStrikeManager>(), enemy.ref<game::EnemyStrikeManager>()};
}

}  // namespace scenes

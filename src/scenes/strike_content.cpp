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

Node& place(platform::World& world, const std::string& name, Vec3 position, Vec3 euler) {
  Node& n = world.createNode(name);
  n.setPosition(position);
  n.setEuler(euler);
  return n;
}

template <typename Manager>
Manager& addManager(platform::World& world, const std::string& name, bool isEnemy) {
  // The player's side is on the left: its units start at -x and drop at the middle's
  // left, towards the enemy's tower.
  const float side = isEnemy ? 1.0f : -1.0f;
  auto& m = world.createNode(name).add<Manager>();
  const Vec3 start{side * ts::kStart.x, ts::kStart.y, ts::kStart.z};
  m.Startingposition = place(world, name + "Start", start, {0, isEnemy ? 180.0f : 0.0f, 0}).ref();
  m.BombDropPlace = place(world, name + "BombDrop", {side * ts::kBombDrop.x, ts::kBombDrop.y, 0}, {0, 0, 0}).ref();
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

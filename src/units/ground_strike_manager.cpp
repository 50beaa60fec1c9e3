/*
 * Turns a spawn call into a placed and tagged unit: the spawn operations differ only in the
 * template they hand to createUnit(), and the robot's goes through a routine.
 */
#include "units/ground_strike_manager.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "units/drone_hive.h"
#include "units/ground_unit.h"

namespace game {

void GroundStrikeManager::SpawnRobots() { startRoutine(BotSpawn()); }

platform::Routine GroundStrikeManager::BotSpawn() {
  for (int i = 0; i < 1; ++i) {
    createUnit(Robots);
    co_await platform::WaitSeconds{0.25f};
  }
}

void GroundStrikeManager::SpawnTeslaCoil() { createUnit(TeslaCoil); }

void GroundStrikeManager::SpawnLaserTank() { createUnit(LaserTank); }

void GroundStrikeManager::SpawnDroneHive() { createUnit(DroneHive); }

platform::NodeRef GroundStrikeManager::createUnit(const platform::Template& tmpl) {
  // An unassigned template costs a warning and an empty reference, not a stop.
  if (tmpl.empty()) {
    engine().log().warning("Side ground: no unit template");
    return {};
  }
  platform::NodeRef made = world().instantiate(tmpl, node().position(), platform::Vec3(0, 0, 0));
  platform::Node* unit = made.get();
  if (!unit) return {};
  unit->setTag(enemySide_ ? "EnemyObj" : "PlayerObj");
  // The mark has to be in place before the unit's onStart(), which reads IsEnemy to choose the
  // drive; the player's units keep the default false.
  if (enemySide_) {
    if (auto* fighter = unit->get<GroundUnit>()) fighter->IsEnemy = true;
    if (auto* hive = unit->get<game::DroneHive>()) hive->IsEnemy = true;
  }
  return made;
}

}  // namespace game

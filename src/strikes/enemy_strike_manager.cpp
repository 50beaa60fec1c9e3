/*
 * Launches the enemy's three air attacks. The public methods share one pattern: create the unit
 * from its template, stop quietly if nothing was created, then set the script's side and its
 * target fields. These must be filled before the unit starts, since HealDrone::onStart picks its
 * rotation and path from IsEnemy and target.
 */
#include "strikes/enemy_strike_manager.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "strikes/airstrike_bomber.h"
#include "strikes/drone_script.h"
#include "strikes/heal_drone.h"
#include "towers/enemy_tower_generator.h"

namespace game {

namespace {
// Every air unit of a side appears at the starting place, with its position and rotation.
platform::Node* launch(platform::Component& manager, const platform::Template& tmpl, const platform::NodeRef& start) {
  if (tmpl.empty()) return nullptr;
  const platform::Node* at = start.get();
  // Without a starting place the unit appears at the manager's own node.
  const platform::Node& from = at ? *at : manager.node();
  return manager.world().instantiate(tmpl, from.position(), from.euler()).get();
}
}  // namespace

void EnemyStrikeManager::DroneGenerate() {
  platform::Node* drone = launch(*this, DroneTemplate, Startingposition);
  if (!drone) return;
  if (auto* d = drone->get<DroneScript>()) {
    d->IsEnemy = true;
    d->firePlacePosition = BombDropPlace;
    d->enemyStrikeManager = ref<EnemyStrikeManager>();
  }
}

void EnemyStrikeManager::PlaneGenerate() {
  engine().log().info("gen Plane");
  platform::Node* plane = launch(*this, PlaneTemplate, Startingposition);
  if (!plane) return;
  if (auto* p = plane->get<AirstrikeBomber>()) {
    p->targets = &TargetEnemyFloor;
    p->IsEnemy = true;
  }
}

void EnemyStrikeManager::HealDrone() {
  // With no generator Minvalue is emptied, so the floor of an earlier heal is not reused and the
  // drone leaves without healing.
  if (auto* g = EnemyTowerGenerator::Instance.get())
    Minvalue = g->GetFloorWithMinHealth();
  else
    Minvalue = {};
  platform::Node* drone = launch(*this, HealDroneTemplate, Startingposition);
  if (!drone) return;
  if (auto* h = drone->get<game::HealDrone>()) {
    h->IsEnemy = true;
    h->target = Minvalue;
  }
}

}  // namespace game

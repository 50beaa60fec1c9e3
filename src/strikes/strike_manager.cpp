#include "strikes/strike_manager.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "strikes/air_strike_manager.h"
#include "strikes/airstrike_bomber.h"
#include "strikes/drone_script.h"
#include "strikes/enemy_strike_manager.h"
#include "strikes/heal_drone.h"
#include "strikes/own_tower.h"
#include "strikes/strike_events.h"

namespace game {

// Every air unit of a side appears at the starting place, with its position and rotation
// (the enemy's is turned half about y, so one drawing faces the right way on both sides).
platform::Node* StrikeManager::launch(const platform::Template& tmpl) {
  if (tmpl.empty()) return nullptr;
  const platform::Node* at = Startingposition.get();
  const platform::Node& from = at ? *at : node();
  return world().instantiate(tmpl, from.position(), from.euler()).get();
}

void StrikeManager::DroneGenerate() {
  StrikeLaunched.raise(HandOverKind::AttackDrone);
  platform::Node* drone = launch(DroneTemplate);
  if (!drone) return;
  if (auto* d = drone->get<DroneScript>()) {
    d->IsEnemy = isEnemy_;
    d->firePlacePosition = BombDropPlace;
    claimDrone(*d);
  }
}

void StrikeManager::PlaneGenerate() {
  if (isEnemy_) engine().log().info("gen Plane");
  StrikeLaunched.raise(HandOverKind::Bomber);
  platform::Node* plane = launch(PlaneTemplate);
  if (!plane) return;
  if (auto* p = plane->get<AirstrikeBomber>()) {
    p->targets = targets_;
    if (isEnemy_) p->IsEnemy = true;
  }
}

void StrikeManager::HealDrone() {
  StrikeLaunched.raise(HandOverKind::HealDrone);
  Minvalue = weakestOwnFloor(isEnemy_);
  platform::Node* drone = launch(HealDroneTemplate);
  if (!drone) return;
  if (auto* h = drone->get<game::HealDrone>()) {
    h->IsEnemy = isEnemy_;
    h->target = Minvalue;
  }
}

void StrikeManager::claimDrone(DroneScript& drone) {
  // Only the two named managers set the side (the constructor is protected), so the side
  // tells which one this is.
  if (isEnemy_)
    drone.enemyStrikeManager = selfRef(static_cast<EnemyStrikeManager*>(this));
  else
    drone.airStrikeManager = selfRef(static_cast<AirStrikeManager*>(this));
}

}  // namespace game

/*
 * Launches the player's three kinds of air unit. Each method creates its unit from a template at
 * the shared starting place, then fills in the fields of the script found on it. If the template
 * is empty or no node was made, there is nothing to set up and the method returns.
 */
#include "strikes/air_strike_manager.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "strikes/airstrike_bomber.h"
#include "strikes/drone_script.h"
#include "strikes/heal_drone.h"
#include "towers/tower_generator.h"

namespace game {

namespace {
// Every air unit of a side appears at the starting place, with its position and rotation.
platform::Node* launch(platform::Component& manager, const platform::Template& tmpl, const platform::NodeRef& start) {
  if (tmpl.empty()) return nullptr;
  const platform::Node* at = start.get();
  // Without a starting place, the manager's own node supplies the position and rotation.
  const platform::Node& from = at ? *at : manager.node();
  return manager.world().instantiate(tmpl, from.position(), from.euler()).get();
}
}  // namespace

void AirStrikeManager::DroneGenerate() {
  platform::Node* drone = launch(*this, DroneTemplate, Startingposition);
  if (!drone) return;
  if (auto* d = drone->get<DroneScript>()) {
    d->IsEnemy = false;
    d->firePlacePosition = BombDropPlace;
    // The drone picks its floors from this manager, and ends the player's turn on leaving because
    // this reference is set.
    d->airStrikeManager = ref<AirStrikeManager>();
  }
}

void AirStrikeManager::PlaneGenerate() {
  platform::Node* plane = launch(*this, PlaneTemplate, Startingposition);
  if (!plane) return;
  if (auto* p = plane->get<AirstrikeBomber>()) {
    p->targets = &TargetEnemyFloor;
  }
}

void AirStrikeManager::HealDrone() {
  // Looked up anew for each launch. With no generator the target is cleared, so that a floor from
  // an earlier call is not kept.
  if (auto* g = TowerGenerator::Instance.get())
    Minvalue = g->GetFloorWithMinHealth();
  else
    Minvalue = {};
  platform::Node* drone = launch(*this, HealDroneTemplate, Startingposition);
  if (!drone) return;
  if (auto* h = drone->get<game::HealDrone>()) {
    h->IsEnemy = false;
    h->target = Minvalue;
  }
}

}  // namespace game

// This side's strike manager: launches the attack drone, the bomber and the heal drone,
// and holds TargetEnemyFloor, the opposing tower's floor nodes (index i = floor i from the
// bottom), which the opposing tower generator keeps in step with its floor list.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/template.h"
#include "towers/tower_links.h"

#include <vector>

namespace game {

class AirStrikeManager : public platform::Component, public AirStrikeLauncher {
 public:
  platform::NodeRef Startingposition;
  platform::NodeRef BombDropPlace;
  std::vector<platform::NodeRef> TargetEnemyFloor;
  platform::Template DroneTemplate;      // carries a DroneScript
  platform::Template PlaneTemplate;      // carries an AirstrikeBomber
  platform::Template HealDroneTemplate;  // carries a HealDrone
  platform::NodeRef Minvalue;

  void DroneGenerate() override;
  void PlaneGenerate() override;
  void HealDrone() override;
  std::vector<platform::NodeRef>& targetFloors() override { return TargetEnemyFloor; }
};

}  // namespace game

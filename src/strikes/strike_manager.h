// What the two strike managers share: a side's launcher of its three air attacks (the
// attack drone, the bomber, the heal drone) and the holder of its target list. The player's
// AirStrikeManager and the enemy's EnemyStrikeManager are thin subclasses that only say
// which side they are; nothing else may derive from this.
//
// TargetEnemyFloor holds the opposing tower's floor nodes, index i being that tower's floor
// i from the bottom; the opposing tower generator keeps it in step with its floor list and
// the manager itself never changes it. A bomber shares the list object (targetList()), so
// floors destroyed or added during its flight change its later aims; the list outlives the
// manager for as long as a plane still holds it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/template.h"
#include "towers/tower_links.h"

#include <memory>
#include <vector>

namespace game {

class DroneScript;

using StrikeTargets = std::vector<platform::NodeRef>;

class StrikeManager : public platform::Component, public AirStrikeLauncher {
 private:
  std::shared_ptr<StrikeTargets> targets_ = std::make_shared<StrikeTargets>();

 public:
  platform::NodeRef Startingposition;  // every air unit starts here, with its rotation
  platform::NodeRef BombDropPlace;     // where the attack drone drops its bombs from
  StrikeTargets& TargetEnemyFloor = *targets_;
  platform::Template DroneTemplate;      // carries a DroneScript
  platform::Template PlaneTemplate;      // carries an AirstrikeBomber
  platform::Template HealDroneTemplate;  // carries a HealDrone
  platform::NodeRef Minvalue;            // the floor chosen for the last heal drone

  // Card 10, 11 and 13. Each creates its unit and returns at once; the unit runs on its
  // own and hands the turn over when it is done. A missing template creates nothing.
  void DroneGenerate() override;
  void PlaneGenerate() override;
  void HealDrone() override;
  StrikeTargets& targetFloors() override { return TargetEnemyFloor; }

  [[nodiscard]] bool isEnemySide() const { return isEnemy_; }
  // The target list itself, for a unit that must see it change while it flies.
  [[nodiscard]] const std::shared_ptr<StrikeTargets>& targetList() const { return targets_; }

 protected:
  explicit StrikeManager(bool isEnemy) : isEnemy_(isEnemy) {}

 private:
  platform::Node* launch(const platform::Template& tmpl);
  // Stores this manager in the drone's field for its side.
  void claimDrone(DroneScript& drone);

  bool isEnemy_;
};

}  // namespace game

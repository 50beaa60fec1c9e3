// What a tower reaches beside it without knowing the subsystems above it: the hero on its
// top, its side's ground that sends units out, and its side's strike manager, which
// launches aircraft and mirrors the opposing tower's floors. units/ and strikes/ implement
// these, so towers/ never includes them.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <vector>

namespace game {

class TowerHero {
 public:
  virtual void MoveUp() = 0;
  // newposition: world position of the standing point.
  virtual void StopHoverAndMove(platform::Vec3 newposition) = 0;
  // The hero was spawned on the enemy's tower.
  virtual void standOnEnemyTower() = 0;

 protected:
  ~TowerHero() = default;
};

class GroundUnitSpawner {
 public:
  virtual void SpawnRobots() = 0;
  virtual void SpawnTeslaCoil() = 0;
  virtual void SpawnLaserTank() = 0;

 protected:
  ~GroundUnitSpawner() = default;
};

class AirStrikeLauncher {
 public:
  virtual void DroneGenerate() = 0;
  virtual void PlaneGenerate() = 0;
  virtual void HealDrone() = 0;
  // The opposing tower's floor nodes, index i = floor i from the bottom (TargetEnemyFloor).
  virtual std::vector<platform::NodeRef>& targetFloors() = 0;

 protected:
  ~AirStrikeLauncher() = default;
};

}  // namespace game

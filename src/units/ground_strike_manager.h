// The side-ground work that the player's and the enemy's side grounds share: the templates of
// the units they send out and the spawn operations of cards 7, 8 and 9 (and the drone hive).
// A unit is created at the side ground's own position with no rotation, tagged "PlayerObj"
// or "EnemyObj"; the enemy's side ground also marks it IsEnemy before its first frame. The
// side grounds keep no record of their units: each owns its own life.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/statics.h"
#include "platform/core/template.h"
#include "towers/tower_links.h"

namespace game {

class GroundStrikeManager : public platform::Component, public GroundUnitSpawner {
 public:
  platform::Template TeslaCoil;
  platform::Template Robots;
  platform::Template LaserTank;
  platform::Template DroneHive;

  // Starts BotSpawn(): one robot, created at once.
  void SpawnRobots() override;
  // One pass: a robot, then 0.25 seconds of wait.
  platform::Routine BotSpawn();
  void SpawnTeslaCoil() override;
  void SpawnLaserTank() override;
  void SpawnDroneHive();

  [[nodiscard]] bool enemySide() const { return enemySide_; }

 protected:
  explicit GroundStrikeManager(bool enemySide) : enemySide_(enemySide) {}

 private:
  // The new unit's node; empty when the template is missing.
  platform::NodeRef createUnit(const platform::Template& tmpl);

  bool enemySide_;
};

// A side ground under its own name, registered in its own class's Instance at its start step.
template <typename Self, bool IsEnemySide>
class SideGround : public GroundStrikeManager {
 public:
  static inline const platform::StaticRef<Self> Instance;

  SideGround() : GroundStrikeManager(IsEnemySide) {}
  void onStart() override { Instance = ref<Self>(); }
};

}  // namespace game

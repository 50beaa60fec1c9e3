// The enemy's side ground: where the enemy's ground units set out (cards 7, 8, 9).
#pragma once

#include "platform/core/routine.h"
#include "units/ground_strike_manager.h"

namespace game {

class EnemySideGround : public GroundStrikeManager {
 public:
  static inline platform::Ref<EnemySideGround> Instance;

  void onStart() override;
  void SpawnRobots();
  platform::Routine BotSpawn();
  void SpawnTeslaCoil();
  void SpawnLaserTank();
  void SpawnDroneHive();
};

}  // namespace game

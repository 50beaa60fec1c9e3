// The player's side ground: where the player's ground units set out (cards 7, 8, 9).
#pragma once

#include "platform/core/statics.h"
#include "platform/core/routine.h"
#include "towers/tower_links.h"
#include "units/ground_strike_manager.h"

namespace game {

class PlayerSideGround : public GroundStrikeManager, public GroundUnitSpawner {
 public:
  static inline platform::StaticRef<PlayerSideGround> Instance;

  void onStart() override;
  void SpawnRobots() override;
  platform::Routine BotSpawn();
  void SpawnTeslaCoil() override;
  void SpawnLaserTank() override;
  void SpawnDroneHive();
};

}  // namespace game

/*
 * Sends out units through createUnit() with the enemy mark off; Instance refers to this side
 * ground once onStart() has run.
 */
#include "units/player_side_ground.h"

namespace game {

void PlayerSideGround::onStart() { Instance = ref<PlayerSideGround>(); }

void PlayerSideGround::SpawnRobots() { startRoutine(BotSpawn()); }

platform::Routine PlayerSideGround::BotSpawn() {
  // A single pass: the robot comes first, and the wait after it only prolongs the routine.
  for (int i = 0; i < 1; ++i) {
    createUnit(Robots, false);
    co_await platform::WaitSeconds{0.25f};
  }
}

void PlayerSideGround::SpawnTeslaCoil() { createUnit(TeslaCoil, false); }

void PlayerSideGround::SpawnLaserTank() { createUnit(LaserTank, false); }

void PlayerSideGround::SpawnDroneHive() { createUnit(DroneHive, false); }

}  // namespace game

/*
 * Sends out units through createUnit() with the enemy mark set; Instance refers to this side
 * ground once onStart() has run.
 */
#include "units/enemy_side_ground.h"

namespace game {

void EnemySideGround::onStart() { Instance = ref<EnemySideGround>(); }

void EnemySideGround::SpawnRobots() { startRoutine(BotSpawn()); }

platform::Routine EnemySideGround::BotSpawn() {
  // The robot is created before the wait, so the 0.25 seconds delay only the routine's end.
  for (int i = 0; i < 1; ++i) {
    createUnit(Robots, true);
    co_await platform::WaitSeconds{0.25f};
  }
}

void EnemySideGround::SpawnTeslaCoil() { createUnit(TeslaCoil, true); }

void EnemySideGround::SpawnLaserTank() { createUnit(LaserTank, true); }

void EnemySideGround::SpawnDroneHive() { createUnit(DroneHive, true); }

}  // namespace game

#include "units/laser_tank.h"

#include "platform/engine/engine.h"

#include <cmath>

namespace game {

namespace {
constexpr GroundUnitRules kLaserTankRules{.kind = GroundUnitKind::LaserTank, .enemyTurn = EnemyTurn::AfterDriveStarts,
                                          .aimPlayer = 0.5f, .aimEnemy = 0.5f, .removalAfterHit = 0.5f,
                                          .soundOnDecay = true};
}

LaserTank::LaserTank() : DrivingEffectUnit(kLaserTankRules, false) { healthDecreaseRate = 10; }

void LaserTank::shoot(platform::Vec3 direction) {
  const int fired = fireCount++;
  if (fired == 0) engine().log().info("First time firing.");
  if (fired == 1) engine().log().info("Second time firing.");
  // The bolt lies along its flight, in the plane of the battle: turned on edge about the
  // vertical axis, a flat bolt would be invisible and its trigger area would have no width.
  const float heading = platform::headingDegrees(direction);
  launch(direction, {direction.x * projectileSpeed, direction.y * projectileSpeed}, {0, 0, heading});
}

}  // namespace game

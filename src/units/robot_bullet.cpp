/*
 * Ends the bullet through the shared stopAndRemove(), then plays its burst.
 */
#include "units/robot_bullet.h"

#include "platform/draw/particle_effect.h"

namespace game {

void RobotBullet::DamageMethod() {
  stopAndRemove();
  if (auto* impact = DamageParticle.get()) impact->play();
}

}  // namespace game

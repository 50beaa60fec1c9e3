/*
 * Ties MovementParticle to the drive: onCreated() may start it before the wheels turn,
 * StopWheels() ends both together.
 */
#include "units/driving_effect_unit.h"

#include "platform/draw/particle_effect.h"

namespace game {

void DrivingEffectUnit::StopWheels() {
  if (auto* effect = MovementParticle.get()) effect->stop();
  stopWheelTweens();
}

void DrivingEffectUnit::onCreated() {
  if (auto* effect = MovementParticle.get(); effect && effectFromCreation_) effect->play();
}

}  // namespace game

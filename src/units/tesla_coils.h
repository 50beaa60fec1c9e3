// The tesla coil (card 8): drives in on two wheels with its body tilted and sparks flying,
// settles at x = ±1, then fires one bolt every two seconds, sliding its emitter out and back
// with each. It decays by 10 a second (10 seconds without hits). The enemy's coil aims at
// once and gives up firing for good when the player's tower has no floor.
#pragma once

#include "units/driving_effect_unit.h"

namespace game {

class TeslaCoils : public DrivingEffectUnit {
 public:
  platform::NodeRef PreFireMove;  // the part that slides out and back with each shot
  platform::Ref<platform::ParticleEffect> MuzzleFire;      // with each shot
  platform::Ref<platform::ParticleEffect> DamageParticle;  // hit effect

  TeslaCoils();

 protected:
  void shoot(platform::Vec3 direction) override;
  [[nodiscard]] platform::Ref<platform::ParticleEffect> hitEffect() const override { return DamageParticle; }
};

}  // namespace game

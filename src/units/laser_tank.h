// The laser tank (card 9): drives in on three wheels to x = ±1 and fires bursts of five
// bolts with no shot animation. It decays by 10 a second (10 seconds without hits) and is
// removed half a second after a lethal hit. It may have no health slider.
#pragma once

#include "units/driving_effect_unit.h"

namespace game {

class LaserTank : public DrivingEffectUnit {
 public:
  platform::NodeRef Wheel3;
  platform::Ref<platform::ParticleEffect> DamagerParticle;  // hit effect
  int fireCount = 0;  // projectiles fired; only the first two are logged

  LaserTank();

 protected:
  void shoot(platform::Vec3 direction) override;
  [[nodiscard]] platform::Ref<platform::ParticleEffect> hitEffect() const override { return DamagerParticle; }
  [[nodiscard]] std::vector<platform::NodeRef> wheelNodes() const override { return {Wheel1, Wheel2, Wheel3}; }
};

}  // namespace game

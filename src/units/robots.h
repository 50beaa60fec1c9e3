// The robot (card 7): drives in on two wheels to a point drawn in [1.1, 1.5] in front of its
// tower, then fires bursts of five shots, each with a recoil of its body. It decays by 1 a
// second, so without hero hits it lives 100 seconds.
#pragma once

#include "units/ground_unit.h"

namespace game {

class Robots : public GroundUnit {
 public:
  platform::Ref<platform::ParticleEffect> DamageParticle;  // hit effect

  Robots();
  void RotatePlayerWheel() { spinWheels(); }
  void RotateEnemyWheel() { spinWheels(); }
  void StopWheel() { stopWheelTweens(); }

 protected:
  void stopOnArrival() override { StopWheel(); }
  void shoot(platform::Vec3 direction) override;
  [[nodiscard]] platform::Ref<platform::ParticleEffect> hitEffect() const override { return DamageParticle; }
};

}  // namespace game

// A ground unit with a driving effect (the tesla coil and the laser tank): the effect runs
// while it drives and stops with the wheels on arrival; these units name their wheel steps
// RotateWheelsPlayer, RotateWheelsEnemy and StopWheels.
#pragma once

#include "units/ground_unit.h"

namespace game {

class DrivingEffectUnit : public GroundUnit {
 public:
  platform::Ref<platform::ParticleEffect> MovementParticle;  // driving effect

  void RotateWheelsPlayer() { spinWheels(); }
  void RotateWheelsEnemy() { spinWheels(); }
  // Stops MovementParticle and every tween of the wheels.
  void StopWheels();

 protected:
  // effectFromCreation: the unit starts MovementParticle itself when it is created.
  DrivingEffectUnit(GroundUnitRules rules, bool effectFromCreation)
      : GroundUnit(rules), effectFromCreation_(effectFromCreation) {}
  void onCreated() override;
  void stopOnArrival() override { StopWheels(); }

 private:
  bool effectFromCreation_;
};

}  // namespace game

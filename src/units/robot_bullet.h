// The robot's bullet: stops at the floor it hits and plays its impact burst.
#pragma once

#include "units/unit_bullet.h"

namespace game {

class RobotBullet : public UnitBullet {
 public:
  platform::Ref<platform::ParticleEffect> DamageParticle;  // impact

  RobotBullet() : UnitBullet(GroundUnitKind::Robot) {}
  void DamageMethod() override;
};

}  // namespace game

// The laser tank's bolt.
#pragma once

#include "units/unit_bullet.h"

namespace game {

class LaserTankBullet : public BoltBullet {
 public:
  LaserTankBullet() : BoltBullet(GroundUnitKind::LaserTank) {}
};

}  // namespace game

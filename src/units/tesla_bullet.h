// The tesla coil's bolt.
#pragma once

#include "units/unit_bullet.h"

namespace game {

class TeslaBullet : public BoltBullet {
 public:
  TeslaBullet() : BoltBullet(GroundUnitKind::TeslaCoil) {}
};

}  // namespace game

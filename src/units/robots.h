#pragma once

#include "units/ground_unit_stand_in.h"

namespace game {

class Robots : public GroundUnitStandIn {
 public:
  Robots() { healthDecreaseRate = 1; }
};

}  // namespace game

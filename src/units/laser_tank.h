#pragma once

#include "units/ground_unit_stand_in.h"

namespace game {

class LaserTank : public GroundUnitStandIn {};

}  // namespace game

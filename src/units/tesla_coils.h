#pragma once

#include "units/ground_unit_stand_in.h"

namespace game {

class TeslaCoils : public GroundUnitStandIn {};

}  // namespace game

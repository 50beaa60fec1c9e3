// The enemy's side ground: where the enemy's ground units set out, marked as the enemy's.
#pragma once

#include "units/ground_strike_manager.h"

namespace game {

class EnemySideGround : public SideGround<EnemySideGround, true> {};

}  // namespace game

// The player's side ground: where the player's ground units set out (cards 7, 8, 9).
#pragma once

#include "units/ground_strike_manager.h"

namespace game {

class PlayerSideGround : public SideGround<PlayerSideGround, false> {};

}  // namespace game

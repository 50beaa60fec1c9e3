// A side's own tower as the air strikes need it, through the side's registered tower
// generator.
#pragma once

#include "platform/core/ref.h"

namespace game {

class CommonDetailsBox;

// The floor with the lowest health of the player's tower (isEnemy false) or the enemy's;
// empty when the tower has no floor or its generator is gone.
[[nodiscard]] platform::NodeRef weakestOwnFloor(bool isEnemy);

// The floor box on `floor` while it still stands in that side's tower (a destroyed floor
// leaves the floor list at once, though its node lingers for its explosion); else null.
[[nodiscard]] CommonDetailsBox* standingOwnFloor(bool isEnemy, const platform::NodeRef& floor);

}  // namespace game

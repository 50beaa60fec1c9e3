// Raised by the air strikes for the headless statistics (the game itself does not listen):
// a launch of card 10, 11 or 13 by its kind, a bomber missile's hit on a floor with the
// damage it deals (whole points, as the floor takes it), and the health a heal drone gave
// back (its 30, less what lay above the floor's full health). The drone's bomb hits are
// raised by the bomb itself (weapons/drone_bomb_damage.h).
#pragma once

#include "match/turn_hand_over.h"
#include "platform/core/statics.h"

namespace game {

inline const platform::StaticEvent<HandOverKind> StrikeLaunched;
inline const platform::StaticEvent<int> MissileHit;
inline const platform::StaticEvent<int> HealRestored;

}  // namespace game

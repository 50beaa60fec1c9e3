// Raised whenever a card fires a floor box: the box number and whether the box is the
// enemy's. The game itself does not listen; the headless session counts firings for its
// statistics line.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/event.h"

namespace game {

inline const platform::StaticEvent<int, bool> BoxFired;

}  // namespace game

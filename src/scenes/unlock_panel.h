// The card-unlock panel shown over the win screen of the early levels, with its table of
// which level brings which cards.
#pragma once

#include "home/un_lock_script.h"
#include "platform/core/math.h"

namespace platform {
class Node;
class World;
}  // namespace platform

namespace scenes {

// The cards each early level brings (the first level to deal a card id lists it).
game::Carddatas unlockTable();

inline const platform::Vec2 kUnlockPanelSize{760, 560};

// The panel node (hidden) under `parent`, centred at `position` of the parent's rectangle.
platform::Node& addUnlockPanel(platform::World& world, platform::Node& parent, platform::Vec2 position);

}  // namespace scenes

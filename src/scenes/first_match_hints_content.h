// The first battle's hints on the battle canvas: the line over the spinning arrow and the
// three lines that point at the card board.
#pragma once

#include "platform/core/ref.h"

namespace platform {
class Node;
class World;
}  // namespace platform

namespace scenes {

// Call after the match screens; the hints go just below `menu` (the battle menu), so they
// lie above the board and the arrow but under the menu, the timer, the banner and the
// result screens. `dial` is the arrow's object.
void addFirstMatchHints(platform::World& world, platform::Node& canvas, platform::NodeRef dial, platform::Node* menu);

}  // namespace scenes

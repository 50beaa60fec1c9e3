// The battle's hints on the battle canvas: the hint strip below the HUD (the first battle's
// hints, the lessons of the first battles, the first sight of a special card), the frame
// round the card a hint is about, and the line a held card shows.
#pragma once

#include "platform/core/ref.h"

#include <string>
#include <vector>

namespace platform {
class Node;
class World;
}  // namespace platform

namespace scenes {

// The hint strip, reference canvas (pinned to the top edge): below the timer and the "time's
// up" notice under it, above the spinning arrow's dial.
inline constexpr float kHintStripTop = 446;
inline constexpr float kHintStripWidth = 1040;
inline constexpr float kHintStripHeight = 130;
// 14 sp on the reference canvas (3 reference pixels a dp); a hint wraps to two lines at it.
inline constexpr float kHintFontSize = 42;

// One lesson a battle, in this order, while the arrow spins before the match.
std::vector<std::string> battleLessons();
// Every line a hint strip may show but the special cards' (scenes/card_lines.h).
std::vector<std::string> stripLines();

// Call after the match screens; the hints go just below `menu` (the battle menu), so they
// lie above the board and the arrow but under the menu and the result screens. `dial` is
// the arrow's object.
void addFirstMatchHints(platform::World& world, platform::Node& canvas, platform::NodeRef dial, platform::Node* menu);

}  // namespace scenes

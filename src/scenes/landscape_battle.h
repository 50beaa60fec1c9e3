// The battle's HUD on a landscape window: the level label and the pause button in the top
// left corner, the health bar over the towers, the turn banner (as wide as the board, so its
// captions keep their size), the timer and the first match's board hints in the column above
// the board at the right edge; larger hint texts, which have the room there.
#pragma once

namespace platform {
class Node;
}

namespace scenes {

// Call once the HUD is pinned to its edges and the board is placed beside the towers.
void arrangeBattleHudInLandscape(platform::Node& canvas);

}  // namespace scenes

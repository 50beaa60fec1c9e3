// The pause menu and the result screens on a landscape window. The menu keeps its shape and
// stands over the towers, clear of the banner and the timer above the board. A result
// dialog is too tall for a landscape window as it is: it becomes a wider, lower dialog with
// the two sides' columns, the damage rows, the health graph and the buttons tighter, their
// texts at 12 sp and more, and on the win screen the new cards' panel beside it.
#pragma once

namespace platform {
class Node;
}

namespace scenes {

void arrangeMenuInLandscape(platform::Node& menu);
// `unlockPanel`: the win screen's panel of new cards, or null (the loss screen).
void arrangeResultInLandscape(platform::Node& screen, platform::Node* unlockPanel);

}  // namespace scenes

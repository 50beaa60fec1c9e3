// The home screen on a landscape window: the hero, the portal and the robot on the left, the
// battle number and the buttons on the right, the balance in the top right corner; the
// upgrade menu as a wide frame with the card list on the left and the training on the right.
#pragma once

namespace platform {
class Node;
}

namespace scenes {

// Call once the home canvas holds its elements.
void arrangeHomeInLandscape(platform::Node& canvas);
void arrangeUpgradeMenuInLandscape(platform::Node& menu);

}  // namespace scenes

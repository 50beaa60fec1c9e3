// The home screen's upgrade menu: what a level is (a star on the card in battle, nothing
// more), the card-level list (one entry per card id 1 to 13 with its face, stars and next
// price, the upgrade button and the line that answers its taps) and, below it, the free
// training counters of the six weapon boxes. Hidden until the upgrade button opens it.
#pragma once

#include "platform/core/ref.h"

namespace platform {
class Node;
class World;
class UiButton;
}  // namespace platform

namespace scenes {

struct UpgradeMenu {
  platform::NodeRef menu;
  platform::Ref<platform::UiButton> backHome;
};

UpgradeMenu addUpgradeMenu(platform::World& world, platform::Node& canvas);

}  // namespace scenes

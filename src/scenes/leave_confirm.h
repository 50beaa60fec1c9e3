// The question before a running match is left from its menu: "Leave this match?", YES or NO.
// It lies over the menu, inside it, so the match goes on behind it as it does behind the
// menu (the turn timer and the banner stay in sight above both), and NO shows the menu again.
#pragma once

#include "platform/core/ref.h"

namespace platform {
class Node;
class World;
class UiButton;
}  // namespace platform

namespace scenes {

struct LeaveConfirm {
  platform::NodeRef root;  // hidden until HOME is pressed in the menu
  platform::Ref<platform::UiButton> yes;
  platform::Ref<platform::UiButton> no;
};

// Builds it into the pause menu's root, where the menu's frame is (`centre`).
LeaveConfirm addLeaveConfirm(platform::World& world, platform::Node& menu, float centreY);

}  // namespace scenes

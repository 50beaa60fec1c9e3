// The tweens that the tower generators play on floors and heroes, in one place so that
// both generators move their floors alike.
#pragma once

#include "platform/core/math.h"

#include <functional>

namespace platform {
class Node;
}

namespace game::floor_motion {

// A floor of the initial build bounces in: to 0.1 in 0.15 s (in-bounce), then to 0.065
// in 0.15 s (in-out quad).
void buildBounce(platform::Node& floor);
// A floor added by a card rises out of nothing: to 0.08 in 0.5 s (out-elastic), then to
// 0.065 in 0.25 s (out-quad).
void addElastic(platform::Node& floor);
// Uniform scale over `seconds` with the game's default easing.
void scaleTo(platform::Node& node, float scale, float seconds);
// A shifted floor drops into its slot: local position over `seconds`, in-out quad; `done`
// runs when it has arrived (not if the floor goes first).
void moveLocalTo(platform::Node& node, platform::Vec3 target, float seconds, std::function<void()> done);

}  // namespace game::floor_motion

// The wheels of the vehicles that drive in from a side ground (the ground units and the
// drone hive): they spin in endless full turns while the vehicle drives and stop on arrival.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <vector>

namespace platform {
class TweenRunner;
}

namespace game::wheels {

// Every wheel turns to the world Euler angles `target` in 0.5 seconds, the full turn rather
// than the short way, linear, looping for ever from the start.
void spin(platform::TweenRunner& tweens, const std::vector<platform::NodeRef>& wheels, platform::Vec3 target);
// Stops every tween of every wheel where it stands.
void stop(platform::TweenRunner& tweens, const std::vector<platform::NodeRef>& wheels);

// Spin targets: the player's vehicles roll to the right, the enemy's (turned half about
// the vertical axis) to the left.
inline constexpr platform::Vec3 kPlayerSpin{0, 0, -360};
inline constexpr platform::Vec3 kEnemySpin{0, 180, -360};

}  // namespace game::wheels

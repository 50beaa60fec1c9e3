/*
 * Starts and ends the wheels' looping tweens; the loops don't finish by themselves, so whoever
 * calls spin() has to call stop() on the same wheels.
 */
#include "units/wheels.h"

#include "platform/tween/tween_runner.h"

namespace game::wheels {

namespace {
constexpr float kTurnSeconds = 0.5f;
}

void spin(platform::TweenRunner& tweens, const std::vector<platform::NodeRef>& wheels, platform::Vec3 target) {
  for (const auto& wheel : wheels) {
    // Empty wheel slots are skipped, so a vehicle may leave some unset.
    if (!wheel.get()) continue;
    tweens.rotateTo(wheel, target, kTurnSeconds, platform::RotateMode::FullTurn)
        .setEase(platform::Ease::Linear)
        .setLoops(-1, platform::LoopType::Restart);
  }
}

void stop(platform::TweenRunner& tweens, const std::vector<platform::NodeRef>& wheels) {
  for (const auto& wheel : wheels)
    if (wheel.get()) tweens.killAll(wheel);
}

}  // namespace game::wheels

/*
 * Restarts an animation's clock on each change and maps it into a given length.
 */
#include "platform/draw/skeleton_animation.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SkeletonAnimation::setAnimation(std::string name, bool loop) {
  animation_ = std::move(name);
  loop_ = loop;
  time_ = 0;
}

float SkeletonAnimation::timeWithin(float duration) const {
  if (duration <= 0) return 0;
  if (loop_) {
    const float t = std::fmod(time_, duration);
    // fmod keeps the sign: -0.25 in a 1 s loop becomes 0.75.
    return t < 0 ? t + duration : t;
  }
  return std::clamp(time_, 0.0f, duration);
}

}  // namespace platform

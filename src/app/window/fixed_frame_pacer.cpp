#include "app/window/fixed_frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace app {

int FixedFramePacer::take(double realSeconds) {
  if (realSeconds > 0 && std::isfinite(realSeconds)) owed_ += realSeconds * speed_;
  // What a slow machine could not play in time is not carried on for ever.
  owed_ = std::min(owed_, frameTime_ * (mostFrames_ + 1));
  int frames = 0;
  while (owed_ >= frameTime_ && frames < mostFrames_) {
    owed_ -= frameTime_;
    ++frames;
  }
  return frames;
}

int FixedFramePacer::framesFor(double longestRealSeconds, double speed, double frameTime) {
  return static_cast<int>(std::ceil(longestRealSeconds * speed / frameTime)) + 1;
}

}  // namespace app

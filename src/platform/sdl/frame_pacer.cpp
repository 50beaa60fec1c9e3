#include "platform/sdl/frame_pacer.h"

#include <algorithm>

namespace platform::sdl {

namespace {
// Frames watched before deciding that a reported vsync really waits.
constexpr int kFramesToWatch = 30;
}  // namespace

FramePacer::FramePacer(bool vsyncReported, bool knownNotToWait, double displayHz)
    : refreshPeriod_(1.0 / (displayHz > 0 ? displayHz : 60.0)),
      pacing_(!vsyncReported || knownNotToWait),
      deciding_(vsyncReported && !knownNotToWait) {}

void FramePacer::restart() {
  windowStart_ = -1;
  windowFrames_ = 0;
  nextDue_ = -1;
}

double FramePacer::frameEnded(double now, int targetFps) {
  const double period = 1.0 / std::max(1, targetFps);
  if (deciding_) {
    if (windowStart_ < 0) {
      windowStart_ = now;
    } else if (++windowFrames_ >= kFramesToWatch) {
      // A display that really holds each present cannot show frames faster than it refreshes;
      // well over that rate, presenting did not wait.
      const double mean = (now - windowStart_) / windowFrames_;
      if (mean < refreshPeriod_ * 0.6) {
        pacing_ = true;
        deciding_ = false;
      } else {
        windowStart_ = now;
        windowFrames_ = 0;
      }
    }
  }
  if (!pacing_) return 0;
  // Frames start on a fixed grid, so that sleeping a little long one frame is made up by
  // the next; a frame that ran late starts a new grid rather than a burst to catch up.
  nextDue_ = nextDue_ < 0 ? now + period : nextDue_ + period;
  if (nextDue_ < now) nextDue_ = now;
  return nextDue_ - now;
}

}  // namespace platform::sdl

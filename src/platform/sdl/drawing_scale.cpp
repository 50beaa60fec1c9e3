#include "platform/sdl/drawing_scale.h"

#include <algorithm>
#include <utility>

namespace platform::sdl {

DrawingScale::DrawingScale(std::vector<double> steps, DrawingScaleLimits limits)
    : steps_(std::move(steps)), limits_(limits) {
  if (steps_.empty()) steps_.push_back(1.0);
  limits_.windowFrames = std::max(1, limits_.windowFrames);
}

void DrawingScale::restart() {
  skipNext_ = true;
  framesInWindow_ = slowInWindow_ = 0;
  windowTimeMs_ = 0;
}

bool DrawingScale::frame(double intervalMs, double stepMs) {
  if (skipNext_) {
    skipNext_ = false;
    return false;
  }
  changed_ = false;
  ++framesInWindow_;
  if (intervalMs > limits_.slowIntervalMs || stepMs > limits_.slowStepMs) ++slowInWindow_;
  windowTimeMs_ += intervalMs;
  if (framesInWindow_ >= limits_.windowFrames || windowTimeMs_ >= limits_.windowMs) endWindow();
  return changed_;
}

void DrawingScale::endWindow() {
  const bool slow = slowInWindow_ > limits_.slowShare * framesInWindow_;
  // A fast window has next to no slow frames; one in between counts for neither side.
  const bool fast = slowInWindow_ * 30 <= framesInWindow_;
  framesInWindow_ = slowInWindow_ = 0;
  windowTimeMs_ = 0;
  if (windowsSinceUp_ >= 0) ++windowsSinceUp_;
  if (slow) {
    fastWindows_ = 0;
    if (++slowWindows_ < limits_.slowWindowsToStepDown || index_ + 1 >= steps_.size()) return;
    slowWindows_ = 0;
    // Slow again soon after a step up: that step was one too far for this machine.
    if (windowsSinceUp_ >= 0 && windowsSinceUp_ <= limits_.fastWindowsToStepUp)
      upBackoff_ = std::min(upBackoff_ * 2, limits_.maxUpBackoff);
    windowsSinceUp_ = -1;
    ++index_;
    changed_ = true;
    // The frames right after a change pay for it (textures drawn again at the new size).
    skipNext_ = true;
    return;
  }
  slowWindows_ = 0;
  if (!fast) return;
  if (++fastWindows_ < limits_.fastWindowsToStepUp * upBackoff_ || index_ == 0) return;
  fastWindows_ = 0;
  --index_;
  windowsSinceUp_ = 0;
  changed_ = true;
  skipNext_ = true;
}

}  // namespace platform::sdl

// A span of game time measured on the tick clock: a turn timer, a sweep, a smoothing.
//
// Adding float frame times into a float left over drifts: twenty seconds of 1/120 s frames
// sum to a little under 20, and the timer ran out a frame late. A countdown keeps the tick it
// started at and its length in whole ticks, and is over by the clock's own rule
// (`Clock::reached`), so it ends on the same frame as a routine wait of the same length, at
// any frame rate.
#pragma once

#include "platform/core/clock.h"

#include <algorithm>

namespace platform {

class Countdown {
 public:
  // An empty countdown is over at once.
  Countdown() = default;
  // Starts now, `seconds` of game time long.
  Countdown(const Clock& clock, double seconds) : Countdown(clock.ticks(), seconds) {}
  // Started at the tick `start` (a frame already past), `seconds` long.
  Countdown(Ticks start, double seconds) : start_(start), length_(Clock::toTicks(seconds)) {}
  // Started as the current frame began, so this frame counts toward it: for what a frame's
  // physics or steps set off (a hit), which happened somewhere in that frame. A change that
  // is to be complete `seconds` after its hit is then complete before the physics of the
  // frame that reaches that time, where the next hit would read it.
  [[nodiscard]] static Countdown withThisFrame(const Clock& clock, double seconds) {
    return {clock.ticks() - clock.frameTicks(), seconds};
  }

  [[nodiscard]] bool done(const Clock& clock) const { return clock.reached(start_ + length_); }
  [[nodiscard]] Ticks elapsedTicks(const Clock& clock) const { return std::max<Ticks>(0, clock.ticks() - start_); }
  [[nodiscard]] double elapsed(const Clock& clock) const { return Clock::toSeconds(elapsedTicks(clock)); }
  // Seconds left; zero once done.
  [[nodiscard]] double remaining(const Clock& clock) const {
    return done(clock) ? 0.0 : Clock::toSeconds(start_ + length_ - clock.ticks());
  }
  // How far through, 0 to 1; 1 once done (and for a countdown of no length).
  [[nodiscard]] float progress(const Clock& clock) const {
    if (done(clock) || length_ <= 0) return 1.0f;
    return static_cast<float>(static_cast<double>(elapsedTicks(clock)) / static_cast<double>(length_));
  }

  // Begins again from now, as long as before.
  void restart(const Clock& clock) { start_ = clock.ticks(); }
  // Time that does not count: the end moves later by `ticks` (a sweep that counts one frame
  // in three leaves the other two out this way).
  void leaveOut(Ticks ticks) { start_ += std::max<Ticks>(0, ticks); }

 private:
  Ticks start_ = 0;
  Ticks length_ = 0;
};

}  // namespace platform

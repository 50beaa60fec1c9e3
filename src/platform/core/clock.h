// The virtual clock. Every timer in the game reads this, never the wall clock, so a
// headless match with a fixed frame time replays exactly from its seed.
//
// Game time is counted in whole ticks. Summing float frame times into a double drifts, and a
// wait given as a float (0.15f is 0.150000006) then misses the frame that lands on its end by
// a few nanoseconds and resumes one frame late. A second has 705 600 000 ticks, a number that
// 24, 25, 30, 48, 50, 60, 90, 100, 120, 144 and 240 all divide, so the usual frame times and
// the physics step are whole tick counts and add up without error over any run. `reached`
// accepts a due time within kToleranceTicks (10 µs, far below any frame), which absorbs the
// float rounding of a duration and the rounding of any other frame time to ticks.
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

using Ticks = int64_t;

class Clock {
 public:
  static constexpr Ticks kTicksPerSecond = 705'600'000;
  static constexpr Ticks kToleranceTicks = kTicksPerSecond / 100'000;  // 10 µs
  static constexpr double kTolerance = static_cast<double>(kToleranceTicks) / kTicksPerSecond;
  static constexpr double kPhysicsStep = 0.02;  // 50 physics steps a second
  static constexpr Ticks kPhysicsStepTicks = kTicksPerSecond / 50;
  static_assert(kPhysicsStepTicks * 50 == kTicksPerSecond && kTicksPerSecond % 144 == 0);

  // A duration in seconds as ticks (negative and NaN durations count as zero).
  [[nodiscard]] static Ticks toTicks(double seconds) {
    if (!(seconds > 0)) return 0;
    return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
  }
  [[nodiscard]] static double toSeconds(Ticks ticks) {
    return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
  }

  // Scaled seconds of the current frame, and since the engine started.
  [[nodiscard]] float frameTime() const { return static_cast<float>(frameTime_); }
  [[nodiscard]] double time() const { return toSeconds(ticks_); }
  [[nodiscard]] Ticks ticks() const { return ticks_; }
  // Ticks the current frame advanced game time by (its scaled frame time, in whole ticks).
  [[nodiscard]] Ticks frameTicks() const { return frameTicks_; }
  [[nodiscard]] double unscaledTime() const { return toSeconds(unscaledTicks_); }
  [[nodiscard]] long frameCount() const { return frameCount_; }
  [[nodiscard]] double timeScale() const { return timeScale_; }
  void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

  // True once game time has come to `due` (within the tolerance).
  [[nodiscard]] bool reached(Ticks due) const { return ticks_ + kToleranceTicks >= due; }
  // The tick at which something `seconds` from now falls due.
  [[nodiscard]] Ticks after(double seconds) const { return ticks_ + toTicks(seconds); }

  // Physics time already simulated; the world steps until it catches up with game time.
  [[nodiscard]] double physicsTime() const { return toSeconds(physicsTicks_); }
  [[nodiscard]] bool physicsStepDue() const { return reached(physicsTicks_ + kPhysicsStepTicks); }
  void advancePhysics() { physicsTicks_ += kPhysicsStepTicks; }

  // Where the clock stands. A second clock restored to it runs on in step with the first:
  // the same ticks, the same frame numbers, physics steps falling in the same frames.
  struct State {
    Ticks ticks = 0;
    Ticks unscaledTicks = 0;
    Ticks physicsTicks = 0;
    long frameCount = 0;
    bool operator==(const State&) const = default;
  };
  [[nodiscard]] State state() const { return {ticks_, unscaledTicks_, physicsTicks_, frameCount_}; }
  void restore(const State& s) {
    ticks_ = s.ticks;
    unscaledTicks_ = s.unscaledTicks;
    physicsTicks_ = s.physicsTicks;
    frameCount_ = s.frameCount;
  }

  // Begins a frame of `realSeconds` (before scaling).
  void beginFrame(double realSeconds) {
    if (!(realSeconds > 0)) realSeconds = 0;
    frameTime_ = realSeconds * timeScale_;
    unscaledTicks_ += toTicks(realSeconds);
    frameTicks_ = toTicks(frameTime_);
    ticks_ += frameTicks_;
    ++frameCount_;
  }

 private:
  double frameTime_ = 0;
  Ticks ticks_ = 0;
  Ticks frameTicks_ = 0;
  Ticks unscaledTicks_ = 0;
  Ticks physicsTicks_ = 0;
  double timeScale_ = 1;
  long frameCount_ = 0;
};

}  // namespace platform

// The virtual clock. Every timer in the game reads this, never the wall clock, so a
// headless match with a fixed frame time replays exactly from its seed.
#pragma once

namespace platform {

class Clock {
 public:
  static constexpr double kPhysicsStep = 0.02;  // 50 physics steps a second

  // Scaled seconds of the current frame, and since the engine started.
  [[nodiscard]] float frameTime() const { return static_cast<float>(frameTime_); }
  [[nodiscard]] double time() const { return time_; }
  [[nodiscard]] double unscaledTime() const { return unscaledTime_; }
  [[nodiscard]] long frameCount() const { return frameCount_; }
  [[nodiscard]] double timeScale() const { return timeScale_; }
  void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

  // Physics time already simulated; the world steps until it catches up with time().
  [[nodiscard]] double physicsTime() const { return physicsTime_; }
  void advancePhysics() { physicsTime_ += kPhysicsStep; }

  // Begins a frame of `realSeconds` (before scaling).
  void beginFrame(double realSeconds) {
    frameTime_ = realSeconds * timeScale_;
    unscaledTime_ += realSeconds;
    time_ += frameTime_;
    ++frameCount_;
  }

 private:
  double frameTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double physicsTime_ = 0;
  double timeScale_ = 1;
  long frameCount_ = 0;
};

}  // namespace platform

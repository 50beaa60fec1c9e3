// How much of the device's pixel density the page draws at. A phone at three device pixels a
// CSS pixel asks for nine times the pixels of a desktop screen; on a slow GPU (or on software
// WebGL) filling them costs more than a frame. The ladder steps the drawing resolution down
// when frames run slow and back up when they have been fast for a while, so the picture is as
// sharp as the machine keeps smooth. Only the picture changes: taps are mapped through the
// drawable size, and the game's own clock never sees the ladder.
//
// Steps down after a short run of slow frames (a player notices a stutter at once), up only
// after a long run of fast ones, and a step up that had to be taken back waits twice as long
// before it is tried again, so a machine at the edge of a step does not swing between two.
//
// Plain arithmetic on milliseconds, no SDL: the page's frame loop feeds it every frame.
#pragma once

#include <cstddef>
#include <vector>

namespace platform::sdl {

// When frames count as slow, and how many of them it takes to move a step.
struct DrawingScaleLimits {
  double slowIntervalMs = 20.0;  // below 50 frames a second
  double slowStepMs = 8.0;       // the frame's own update + draw
  // Frames are judged together in windows of this many frames or this much time, whichever
  // comes first: a machine at 3 frames a second must not wait ten seconds for a verdict.
  int windowFrames = 30;
  double windowMs = 500.0;
  double slowShare = 0.15;  // a window with more slow frames than this is slow
  int slowWindowsToStepDown = 2;
  int fastWindowsToStepUp = 10;  // five seconds
  int maxUpBackoff = 16;         // a step up tried again after at most 16x the wait
};

class DrawingScale {
 public:
  // `steps`: the fractions of the device pixel ratio, sharpest first (1.0, 0.75, 0.5).
  explicit DrawingScale(std::vector<double> steps = {1.0, 0.75, 0.5}, DrawingScaleLimits limits = {});

  // One frame: the time since the previous frame started and its own update + draw.
  // Returns true when the scale changed with it.
  bool frame(double intervalMs, double stepMs);
  // The loop was away (a hidden tab): the frame that comes back is no measure of speed.
  void restart();

  [[nodiscard]] double scale() const { return steps_[index_]; }
  [[nodiscard]] int stepIndex() const { return static_cast<int>(index_); }

 private:
  void endWindow();

  std::vector<double> steps_;
  DrawingScaleLimits limits_;
  std::size_t index_ = 0;
  int framesInWindow_ = 0;
  double windowTimeMs_ = 0;
  int slowInWindow_ = 0;
  int slowWindows_ = 0;
  int fastWindows_ = 0;
  int upBackoff_ = 1;
  // Windows since the last step up: a slow run soon after it means the step was too far.
  int windowsSinceUp_ = -1;
  bool changed_ = false;
  bool skipNext_ = false;
};

}  // namespace platform::sdl

// Turns real time into whole frames of a fixed frame time, so that a game shown in a window
// steps exactly as it does headless: real time times the speed is owed, each call hands out
// the whole frames owed (at most a bounded number, so a stall cannot freeze the window) and
// keeps the remainder for the next call.
#pragma once

namespace app {

class FixedFramePacer {
 public:
  // `mostFrames`: the most frames one call hands out, and the most a backlog may hold.
  FixedFramePacer(double frameTime, double speed, int mostFrames)
      : frameTime_(frameTime), speed_(speed), mostFrames_(mostFrames) {}

  // The frames owed after `realSeconds` more of real time; they count as run.
  [[nodiscard]] int take(double realSeconds);
  // A frame owed but not run (the game ended before it) is owed no more.
  void forget() { owed_ = 0; }
  [[nodiscard]] double frameTime() const { return frameTime_; }
  // From the next call on, real time counts this many times; what is owed already stays.
  void setSpeed(double speed) { speed_ = speed; }
  // Enough frames a call for the longest real time a window hands over at this speed.
  [[nodiscard]] static int framesFor(double longestRealSeconds, double speed, double frameTime);

 private:
  double frameTime_;
  double speed_;
  int mostFrames_;
  double owed_ = 0;
};

}  // namespace app

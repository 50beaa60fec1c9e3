// How long the window loop waits after a frame so that it runs at the game's frame rate
// when presenting does not wait for the display. A renderer may report vsync and still
// return at once (SDL's software renderer does): the loop would then spin at hundreds of
// frames a second, burning a core for frames nobody sees. The pacer watches how fast
// frames really come and paces only when they come clearly faster than the display.
//
// Plain arithmetic on seconds, no SDL: the loop feeds it the time of each frame's end.
#pragma once

namespace platform::sdl {

class FramePacer {
 public:
  // `vsyncReported`: the renderer says presenting waits for the display, whose refresh
  // rate is `displayHz` (0 or less: unknown, taken as 60). `knownNotToWait`: the renderer
  // is one whose vsync is known not to block.
  FramePacer(bool vsyncReported, bool knownNotToWait, double displayHz);

  // A frame (events, update, draw, present) ended at `now` seconds on a steady clock.
  // Returns how many seconds to wait before the next one starts (0: none).
  double frameEnded(double now, int targetFps);
  // The loop paused (the window away): the next frame starts a fresh pace.
  void restart();

  [[nodiscard]] bool pacing() const { return pacing_; }

 private:
  double refreshPeriod_;
  bool pacing_;
  bool deciding_;
  double windowStart_ = -1;
  int windowFrames_ = 0;
  double nextDue_ = -1;
};

}  // namespace platform::sdl

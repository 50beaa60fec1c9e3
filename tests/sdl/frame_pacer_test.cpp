// The window loop's pacing: when it waits and for how long, on a made-up clock.
#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::sdl::FramePacer;

// Frames that each take `work` seconds, from t = 0, sleeping what the pacer says; returns
// the start time of every frame.
std::vector<double> run(FramePacer& pacer, int frames, double work, int fps) {
  std::vector<double> starts;
  double t = 0;
  for (int i = 0; i < frames; ++i) {
    starts.push_back(t);
    t += work;
    t += pacer.frameEnded(t, fps);
  }
  return starts;
}

TEST(FramePacerTest, WhetherItPacesFollowsWhatPresentingReallyDoes) {
  struct Case {
    const char* what;
    bool vsync, knownNotToWait;
    double hz, work;  // the loop's own time a frame, presenting included
    bool paces;
  };
  const Case cases[] = {
      {"no vsync", false, false, 60, 0.002, true},
      {"a renderer whose vsync never waits", true, true, 60, 0.002, true},
      {"vsync that holds each frame to 60 Hz", true, false, 60, 1.0 / 60, false},
      {"vsync that holds each frame to 144 Hz", true, false, 144, 1.0 / 144, false},
      {"vsync reported, frames far faster than the display", true, false, 60, 0.002, true},
  };
  for (const Case& c : cases) {
    FramePacer pacer(c.vsync, c.knownNotToWait, c.hz);
    const auto starts = run(pacer, 120, c.work, 120);
    EXPECT_EQ(pacer.pacing(), c.paces) << c.what;
    // Paced, the last second of frames runs at 120 a second; unpaced, at the loop's own speed.
    const double step = (starts.back() - starts[60]) / 59;
    EXPECT_NEAR(step, c.paces ? 1.0 / 120 : c.work, 1e-6) << c.what;
  }
}

TEST(FramePacerTest, ALateFrameStartsANewGridInsteadOfABurst) {
  FramePacer pacer(false, false, 60);
  double t = 0;
  for (int i = 0; i < 10; ++i) t += 0.001, t += pacer.frameEnded(t, 100);
  // A stall of 50 ms: the next frame starts at once, the ones after it 10 ms apart.
  t += 0.05;
  EXPECT_EQ(pacer.frameEnded(t, 100), 0);
  t += 0.001;
  EXPECT_NEAR(pacer.frameEnded(t, 100), 0.009, 1e-9);
}

TEST(FramePacerTest, AfterAPauseTheFirstFrameWaitsOnlyItsOwnPeriod) {
  FramePacer pacer(false, false, 60);
  double t = 0;
  for (int i = 0; i < 5; ++i) t += 0.001, t += pacer.frameEnded(t, 120);
  pacer.restart();
  t += 10;  // away for ten seconds
  EXPECT_NEAR(pacer.frameEnded(t, 120), 1.0 / 120, 1e-9);
}

}  // namespace

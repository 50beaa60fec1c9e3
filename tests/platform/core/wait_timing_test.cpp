// Every timer on the clock (routine waits, delayed calls, tweens, timed destruction) ends on
// the first frame whose game time has reached start + duration, at any frame rate and however
// long the engine has been running.
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

struct Stamps {
  long routine = -1;
  long secondWait = -1;
  long call = -1;
  long tween = -1;
};

class Timers : public Component {
 public:
  float seconds = 0;
  Stamps* stamps = nullptr;
  NodeRef doomed;

  void start() {
    startRoutine(waitTwice());
    callLater(seconds, [this] { stamps->call = frame(); });
    engine().tweens().moveXTo(node().ref(), 1, seconds).onComplete([this] { stamps->tween = frame(); });
    world().destroy(doomed, seconds);
  }

 private:
  long frame() { return world().clock().frameCount(); }
  Routine waitTwice() {
    co_await WaitSeconds{seconds};
    stamps->routine = frame();
    co_await WaitSeconds{seconds};
    stamps->secondWait = frame();
  }
};

TEST(WaitTiming, TimersEndOnTheFirstFrameAtOrPastTheirEnd) {
  struct Case {
    float seconds;
    int fps;
    long frames;  // whole frames of 1/fps to reach `seconds`
  };
  const Case cases[] = {
      {0.10f, 60, 6},  {0.15f, 60, 9},   {0.25f, 60, 15},  {0.10f, 100, 10}, {0.15f, 100, 15},
      {0.25f, 100, 25}, {0.10f, 120, 12}, {0.15f, 120, 18}, {0.25f, 120, 30},
  };
  // Started in the first frames, and again after ten minutes of game time, where a clock that
  // sums frame times would have drifted by then.
  const long warmups[] = {3, 600 * 120};
  for (const Case& c : cases) {
    for (const long warmup : warmups) {
      SCOPED_TRACE(::testing::Message() << c.seconds << " s at " << c.fps << " fps after " << warmup << " frames");
      Engine engine;
      const double dt = 1.0 / c.fps;
      Node& doomed = engine.world().createNode("doomed");
      NodeRef doomedRef = doomed.ref();
      Stamps stamps;
      Timers& timers = engine.world().createNode("timers").add<Timers>();
      timers.seconds = c.seconds;
      timers.stamps = &stamps;
      timers.doomed = doomedRef;
      for (long i = 0; i < warmup; ++i) engine.frame(dt);

      const long start = engine.clock().frameCount();
      timers.start();
      long destroyedAt = -1;
      for (long i = 0; i < 2 * c.frames + 5; ++i) {
        engine.frame(dt);
        if (destroyedAt < 0 && !doomedRef.alive()) destroyedAt = engine.clock().frameCount();
      }
      EXPECT_EQ(stamps.routine - start, c.frames) << "routine wait";
      EXPECT_EQ(stamps.secondWait - start, 2 * c.frames) << "a second wait follows without slipping";
      EXPECT_EQ(stamps.call - start, c.frames) << "delayed call";
      EXPECT_EQ(stamps.tween - start, c.frames) << "tween";
      EXPECT_EQ(destroyedAt - start, c.frames) << "timed destruction";
    }
  }
}

TEST(WaitTiming, RunForCountsGameSecondsWithoutDrift) {
  Engine engine;
  engine.runFor(600.0, 1.0 / 120);
  EXPECT_EQ(engine.clock().frameCount(), 600 * 120);
  EXPECT_NEAR(engine.clock().time(), 600.0, 1e-5);
  engine.clock().setTimeScale(2.0);
  engine.runFor(1.0, 1.0 / 100);
  EXPECT_EQ(engine.clock().frameCount(), 600 * 120 + 50) << "scaled frames count double";
}

}  // namespace
}  // namespace platform

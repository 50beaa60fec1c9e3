/*
 * Steps a world by hand and checks when routines and delayed calls resume and what ends them. A
 * Waiter component records the game time of its resumes in stamps, while frames() plays the engine
 * loop in steps of 10 ms, so a test turns seconds into frame counts. Both kinds of timer start
 * through the component and live in the world's scheduler, which must drop them when their node or
 * scene goes.
 */
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

class Waiter : public Component {
 public:
  std::vector<double> stamps;
  Routine waitTwice() {
    co_await WaitSeconds{1.0f};
    stamps.push_back(world().clock().time());
    co_await WaitFrame{};
    stamps.push_back(world().clock().time());
    co_await nested();
    stamps.push_back(world().clock().time());
  }
  Routine nested() {
    co_await WaitSeconds{0.5f};
    // A marker rather than a time, so the test can see that the nested body ended before
    // waitTwice() went on.
    stamps.push_back(-1);
  }
  Routine untilFlag() {
    co_await WaitUntil{[this] { return flag; }};
    stamps.push_back(world().clock().time());
  }
  bool flag = false;
};

class RoutineTest : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves first so that advance() compares waits with the new time; destroyed nodes
      // are flushed last, after routines have had their turn.
      world.beginFrame(0.01);
      world.runStarts();
      world.runFrameSteps(world.clock().frameTime());
      world.scheduler().advance();
      world.flushDestroyed();
    }
  }
  Waiter& makeWaiter() {
    Node& n = world.createNode("w");
    return n.add<Waiter>();
  }
  World world;
};

TEST_F(RoutineTest, WaitsResumeAtTheirGameTime) {
  Waiter& w = makeWaiter();
  w.startRoutine(w.waitTwice());
  frames(200);
  ASSERT_EQ(w.stamps.size(), 4u);
  EXPECT_NEAR(w.stamps[0], 1.00, 1e-6);
  EXPECT_NEAR(w.stamps[1], 1.01, 1e-6) << "one frame later";
  EXPECT_EQ(w.stamps[2], -1) << "the nested routine ran to its end first";
  // The nested wait begins in the frame at 1.01 and lasts 0.5, well inside the 2 s that 200 frames
  // cover.
  EXPECT_NEAR(w.stamps[3], 1.51, 1e-6);
}

TEST_F(RoutineTest, WaitUntilChecksOnceAFrame) {
  Waiter& w = makeWaiter();
  w.startRoutine(w.untilFlag());
  frames(10);
  EXPECT_TRUE(w.stamps.empty());
  w.flag = true;
  frames(1);
  EXPECT_EQ(w.stamps.size(), 1u);
}

TEST_F(RoutineTest, StopByHandleAndTimeScale) {
  Waiter& w = makeWaiter();
  RoutineHandle h = w.startRoutine(w.waitTwice());
  EXPECT_TRUE(w.isRoutineRunning(h));
  w.stopRoutine(h);
  EXPECT_FALSE(w.isRoutineRunning(h));
  frames(200);
  EXPECT_TRUE(w.stamps.empty());

  world.clock().setTimeScale(2.0);
  w.startRoutine(w.untilFlag());
  w.flag = true;
  frames(1);
  ASSERT_EQ(w.stamps.size(), 1u);
}

TEST_F(RoutineTest, RoutinesAndDelayedCallsNeverOutliveTheirNode) {
  Waiter& w = makeWaiter();
  NodeRef node = w.node().ref();
  bool called = false;
  w.startRoutine(w.waitTwice());
  w.callLater("Later", 0.5f, [&] { called = true; });
  frames(10);
  world.destroy(*node);
  // The flush at the end of this frame lets the node go, so w must not be used from here on.
  frames(1);
  ASSERT_FALSE(node.alive());
  EXPECT_EQ(world.scheduler().routineCount(), 0u);
  frames(200);  // would touch freed memory if anything survived (run under ASan/valgrind)
  EXPECT_FALSE(called);
}

TEST_F(RoutineTest, SceneUnloadEndsRoutines) {
  Waiter& w = makeWaiter();
  w.startRoutine(w.waitTwice());
  world.destroyScene();
  // No frame runs in between: destroyScene() itself has to end the routines.
  EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallsRunInDueOrderAndCancelByName) {
  Waiter& w = makeWaiter();
  std::vector<int> order;
  // Queued before A but due after it, so the expected order can only come from the due times.
  w.callLater("B", 0.30f, [&] { order.push_back(2); });
  w.callLater("A", 0.10f, [&] { order.push_back(1); });
  w.callLater("C", 0.20f, [&] { order.push_back(3); });
  EXPECT_TRUE(w.isCallPending("C"));
  w.cancelCall("C");
  EXPECT_FALSE(w.isCallPending("C"));
  frames(5);
  EXPECT_TRUE(order.empty());
  frames(100);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace platform

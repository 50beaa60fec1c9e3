/*
 * Loads small scenes into an engine, runs its frames and checks what survives a scene change and
 * how often physics steps. Components report to one global event list, which is emptied before
 * each test because it outlives the engine. A scene is registered as a function that fills a
 * world, and it runs when that scene is loaded.
 */
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

std::vector<std::string> gEvents;

class Ticker : public Component {
 public:
  void onStart() override {
    startRoutine(loop());
    // Five seconds is later than the scene change at about 2.5 s and well within the 10 s that
    // follow, so a call that outlived its scene would show up in the events.
    callLater("Late", 5.0f, [] { gEvents.push_back("late call"); });
  }
  Routine loop() {
    // The loop has no exit of its own: the routine ends only when something outside drops it, here
    // the scene load.
    for (;;) {
      co_await WaitSeconds{1.0f};
      gEvents.push_back("tick");
    }
  }
};

class Loader : public Component {
 public:
  int target = 1;
  void onStart() override { engine().loadScene(target); }
  void onFrame(float) override { gEvents.push_back("loader frame"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gEvents.clear();
    engine.registerScene(0, "ticking", [](World& w) { w.createNode("ticker").add<Ticker>(); });
    engine.registerScene(1, "empty", [](World& w) { w.createNode("nothing"); });
    engine.registerScene(2, "loads", [](World& w) { w.createNode("loader").add<Loader>().target = 1; });
  }
  Engine engine;
};

TEST_F(EngineTest, SceneLoadEndsTheOldScenesRoutinesAndDelayedCalls) {
  engine.loadSceneNow(0);
  engine.runFor(2.5);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"tick", "tick"}));
  // This only asks for the load; the frame on the next line carries it out.
  engine.loadScene(1);
  engine.frame(1.0 / 120);
  EXPECT_EQ(engine.activeScene(), 1);
  engine.runFor(10);
  EXPECT_EQ(gEvents.size(), 2u) << "no tick and no late call after the load";
  EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(EngineTest, ARequestedLoadHappensAtTheEndOfTheFrame) {
  engine.loadSceneNow(2);
  engine.frame(1.0 / 120);  // the loader starts, asks for scene 1, and still gets its frame step
  EXPECT_EQ(gEvents, (std::vector<std::string>{"loader frame"}));
  EXPECT_EQ(engine.activeScene(), 1);
  EXPECT_EQ(engine.world().find("loader"), nullptr);
}

TEST_F(EngineTest, UnknownSceneIsLoggedAndTheCurrentOneStays) {
  engine.loadSceneNow(0);
  engine.loadSceneNow(9);
  EXPECT_TRUE(engine.log().contains("Scene 9 is not in the build list.", LogLevel::Error));
  EXPECT_EQ(engine.activeScene(), 0);
}

TEST_F(EngineTest, PhysicsStepsFollowGameTimeAtFiftyASecond) {
  struct Counter : Component {
    int steps = 0;
    void onPhysicsStep(float) override { ++steps; }
  };
  engine.registerScene(3, "counter", [](World& w) { w.createNode("c").add<Counter>(); });
  engine.loadSceneNow(3);
  engine.runFor(2.0);
  auto* counter = engine.world().findComponent<Counter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_NEAR(counter->steps, 100, 1);
  engine.clock().setTimeScale(0.5);
  // 240 / 120 = 2 real seconds are 1 second of game time at half speed: 50 more steps on top of
  // the first 100.
  for (int i = 0; i < 240; ++i) engine.frame(1.0 / 120);  // two real seconds at half speed
  EXPECT_NEAR(counter->steps, 150, 1);
}

}  // namespace
}  // namespace platform

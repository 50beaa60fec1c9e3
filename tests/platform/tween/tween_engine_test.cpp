// The runner inside the engine's frame: wired to node destruction and to scene loads.
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// Records, in its frame step, where its node stands: tweens move it after the frame steps.
class Watcher : public Component {
 public:
  // Holds one entry for each frame step, so its size is also the number of frames run.
  std::vector<float> seen;
  void onFrame(float) override { seen.push_back(node().position().x); }
};

class TweenInEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.registerScene(0, "stage", [](World& w) { w.createNode("mover").add<Watcher>(); });
    engine.loadSceneNow(0);
  }
  // Looked up on each call, because a scene load replaces the node and a kept reference would
  // dangle.
  Node& mover() { return *engine.world().find("mover"); }
  Engine engine;
};

TEST_F(TweenInEngine, TweensMoveAfterTheFrameStepsAndStopWithTheirNode) {
  TweenRunner& tweens = engine.tweens();
  const TweenHandle h = tweens.moveXTo(mover().ref(), 1, 0.5f).setEase(Ease::Linear);
  engine.frame(0.1);
  engine.frame(0.1);
  // Copied, because the component goes with its node further down. Each frame covers a fifth of
  // the 0.5 s, so the second step sees the 0.2 left by the first advance.
  const std::vector<float> seen = mover().get<Watcher>()->seen;
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], 0) << "the frame step of the first frame runs before the tween's first advance";
  EXPECT_NEAR(seen[1], 0.2f, 1e-5);
  engine.world().destroy(mover());
  engine.frame(0.1);
  EXPECT_FALSE(tweens.isPlaying(h)) << "the engine tells the runner when the node goes";
}

TEST_F(TweenInEngine, ASceneLoadEndsEveryTweenWithoutCallingBack) {
  TweenRunner& tweens = engine.tweens();
  float v = 0;
  int completions = 0;
  const TweenHandle unowned =
      tweens.floatTo({}, [&] { return v; }, [&](float x) { v = x; }, 1, 1.0f).onComplete([&] { ++completions; });
  const TweenHandle owned = tweens.moveXTo(mover().ref(), 5, 1.0f).onComplete([&] { ++completions; });
  engine.runFor(0.5);
  // The load takes effect by the end of the next frame, hence the short frame before the checks.
  engine.loadScene(0);
  engine.frame(1.0 / 120);
  EXPECT_FALSE(tweens.isPlaying(unowned));
  EXPECT_FALSE(tweens.isPlaying(owned));
  const float at = v;
  // Both tweens had half a second left, so 2 s would have let them finish and call back had they
  // survived.
  engine.runFor(2.0);
  EXPECT_EQ(v, at);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.playingCount(), 0);
}

}  // namespace
}  // namespace platform

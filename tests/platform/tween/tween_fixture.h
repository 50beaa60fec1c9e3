// A world and a tween runner driven in the engine's frame order, without the rest of the
// engine: components' steps, routines, then tweens, then destruction.
#pragma once

#include "platform/core/world.h"
#include "platform/tween/tween_runner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {

class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() { listener_ = world.addDestroyListener([this](NodeId id) { tweens.onNodeDestroyed(id); }); }
  ~TweenFixture() override { world.removeDestroyListener(listener_); }

  void frame(double dt) {
    world.beginFrame(dt);
    world.runStarts();
    world.runFrameSteps(world.clock().frameTime());
    world.scheduler().advance();
    tweens.advance(world.clock().frameTime());
    world.flushDestroyed();
  }
  // Whole frames of `dt` covering `seconds` (rounded to the nearest frame count).
  void run(double seconds, double dt = 0.01) {
    const long n = std::lround(seconds / dt);
    for (long i = 0; i < n; ++i) frame(dt);
  }
  double now() const { return world.clock().time(); }

  Node& makeNode(Vec3 position = {0, 0, 0}, Node* parent = nullptr) {
    Node& n = world.createNode("n", parent);
    n.setLocalPosition(position);
    return n;
  }

  World world;
  TweenRunner tweens{world};

 private:
  int listener_ = 0;
};

}  // namespace platform

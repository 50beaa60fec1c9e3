// The world calls a frame, physics or trigger step only on components whose class defines
// it; a step that is wrongly taken for the empty one would silently never run.
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

struct Plain : Component {
  void onStart() override {}
};
struct Framed : Component {
  int frames = 0;
  void onFrame(float) override { ++frames; }
};
struct FramedChild : Framed {};  // inherits its parent's override
struct Physical : Component {
  void onPhysicsStep(float) override {}
  void onTriggerStay(Collider&) override {}
};
class Hidden : public Component {
  int frames_ = 0;
  void onFrame(float) override { ++frames_; }  // not visible from outside: counted as defined

 public:
  [[nodiscard]] int frames() const { return frames_; }
};

TEST(ComponentSteps, OnlyTheStepsAClassDefinesAreCalled) {
  struct Case {
    const char* name;
    uint8_t found;
    int expected;
  };
  const Case cases[] = {
      {"no step", stepsDefinedBy<Plain>(), 0},
      {"frame step", stepsDefinedBy<Framed>(), Component::kFrameStep},
      {"inherited frame step", stepsDefinedBy<FramedChild>(), Component::kFrameStep},
      {"physics and trigger", stepsDefinedBy<Physical>(), Component::kPhysicsStep | Component::kTriggerStay},
      {"private override", stepsDefinedBy<Hidden>(), Component::kFrameStep},
  };
  for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.name;

  World world;
  Node& node = world.createNode("n");
  EXPECT_FALSE(node.add<Plain>().definesStep(Component::kFrameStep));
  // The frame steps still run in creation order, for every kind that defines one.
  auto& framed = node.add<Framed>();
  auto& child = node.add<FramedChild>();
  auto& hidden = node.add<Hidden>();
  world.beginFrame(0.01);
  world.runStarts();
  world.runFrameSteps(0.01f);
  world.beginFrame(0.01);
  world.runFrameSteps(0.01f);
  EXPECT_EQ(framed.frames, 2);
  EXPECT_EQ(child.frames, 2);
  EXPECT_EQ(hidden.frames(), 2);
}

// A paused frame step is passed over until resumed, keeps its place in the order when it
// runs again, and its place follows the list when components before it are destroyed.
TEST(ComponentSteps, APausedFrameStepIsSkippedAndRunsInItsPlaceWhenResumed) {
  struct Ordered : Component {
    std::vector<int>* log = nullptr;
    int id = 0;
    void onFrame(float) override { log->push_back(id); }
  };
  World world;
  std::vector<int> log;
  std::vector<Ordered*> steps;
  std::vector<Node*> nodes;
  for (int id = 1; id <= 4; ++id) {
    nodes.push_back(&world.createNode("n"));
    auto& s = nodes.back()->add<Ordered>();
    s.log = &log;
    s.id = id;
    steps.push_back(&s);
  }
  const auto frame = [&] {
    log.clear();
    world.beginFrame(0.01);
    world.runStarts();
    world.runFrameSteps(0.01f);
    world.flushDestroyed();
    return log;
  };
  frame();
  steps[2]->pauseFrameStep(true);
  EXPECT_EQ(frame(), (std::vector<int>{1, 2, 4}));
  world.destroy(*nodes[0]);  // compacts the list at the frame's end
  EXPECT_EQ(frame(), (std::vector<int>{2, 4}));
  steps[2]->pauseFrameStep(false);
  steps[3]->pauseFrameStep(true);
  EXPECT_EQ(frame(), (std::vector<int>{2, 3}));
  steps[3]->pauseFrameStep(false);
  EXPECT_EQ(frame(), (std::vector<int>{2, 3, 4}));
}

// Once its node is being destroyed a frame step no longer runs: not later in the frame that
// asked for it, not when resumed, and not for a component added to that node afterwards.
TEST(ComponentSteps, AStepOfANodeBeingDestroyedNoLongerRuns) {
  struct Killer : Component {
    Node* victim = nullptr;
    void onFrame(float) override {
      if (victim) world().destroy(*victim);
    }
  };
  World world;
  Node& first = world.createNode("first");
  auto& killer = first.add<Killer>();
  Node& victim = world.createNode("victim");
  Node& child = world.createNode("child", &victim);
  auto& own = victim.add<Framed>();
  auto& below = child.add<Framed>();
  const auto frame = [&] {
    world.beginFrame(0.01);
    world.runStarts();
    world.runFrameSteps(0.01f);
  };
  frame();
  ASSERT_EQ(own.frames, 1);
  world.destroy(victim, 5);  // not yet: a delayed destruction leaves the steps running
  frame();
  EXPECT_EQ(own.frames, 2);
  killer.victim = &victim;
  frame();  // the killer runs first and destroys the victim before its turn
  own.pauseFrameStep(false);
  auto& late = victim.add<Framed>();
  killer.victim = nullptr;
  world.runFrameSteps(0.01f);
  EXPECT_EQ(own.frames, 2);
  EXPECT_EQ(below.frames, 2);
  EXPECT_EQ(late.frames, 0);
}

}  // namespace
}  // namespace platform

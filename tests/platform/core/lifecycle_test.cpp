// The order of component steps is what every game script relies on: these tests pin it.
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Pins the order in which a world runs component steps and when its handles stop reading as alive.
// Recorder components append "label.step" to this shared log, templates build them into nodes, and
// the tests compare the whole log or its end with what they expect. The log is global, so the
// fixture empties it before each test, and tests clear it again to drop steps they do not check.
// Time moves only when a test calls frame(), and destruction asked for with destroy() needs a
// flush to take effect.
std::vector<std::string> gSteps;

class Recorder : public Component {
 public:
  std::string label = "?";
  void onCreate() override { gSteps.push_back(label + ".create"); }
  void onEnable() override { gSteps.push_back(label + ".enable"); }
  void onStart() override { gSteps.push_back(label + ".start"); }
  void onFrame(float) override { gSteps.push_back(label + ".frame"); }
  void onDisable() override { gSteps.push_back(label + ".disable"); }
  void onDestroy() override { gSteps.push_back(label + ".destroy"); }
};

// Creates a child from a template in its own start step, the way spawners do.
class Spawner : public Component {
 public:
  Template childTemplate;
  void onStart() override {
    gSteps.push_back("spawner.start");
    world().instantiate(childTemplate);
    gSteps.push_back("spawner.after-instantiate");
  }
};

// The label is captured by value because the builder may run after the argument is gone. It is set
// inside the builder, before the creation step, so even "create" is logged under the right name.
Template recorderTemplate(const std::string& label) {
  return {label, [label](Node& root) { root.add<Recorder>().label = label; }};
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gSteps.clear(); }
  // One engine frame by hand. Starts come before frame steps, so a component's first frame step
  // follows its start in the same frame; the flush comes last, so destroyed nodes stay alive until
  // then.
  void frame() {
    world.beginFrame(1.0 / 120.0);
    world.runStarts();
    world.runFrameSteps(world.clock().frameTime());
    world.scheduler().advance();
    world.flushDestroyed();
  }
  World world;
};

TEST_F(LifecycleTest, CreationRunsBeforeTheCreatorsNextLineAndStartWaitsForTheNextFrame) {
  Node& root = world.createNode("spawner");
  root.add<Spawner>().childTemplate = recorderTemplate("child");
  frame();  // spawner starts, creates the child
  EXPECT_EQ(gSteps, (std::vector<std::string>{"spawner.start", "child.create", "child.enable",
                                              "spawner.after-instantiate"}));
  // Without this the second comparison would also hold the four steps of the first frame.
  gSteps.clear();
  frame();
  EXPECT_EQ(gSteps, (std::vector<std::string>{"child.start", "child.frame"}));
}

TEST_F(LifecycleTest, EveryObjectOfABatchIsCreatedBeforeAnyStarts) {
  world.beginBatch();
  world.instantiate(recorderTemplate("a"));
  world.instantiate(recorderTemplate("b"));
  EXPECT_TRUE(gSteps.empty()) << "creation steps must wait for the whole scene";
  world.endBatch();
  frame();
  EXPECT_EQ(gSteps, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable", "a.start",
                                              "b.start", "a.frame", "b.frame"}));
}

TEST_F(LifecycleTest, DestructionTakesEffectAtTheEndOfTheFrame) {
  NodeRef node = world.instantiate(recorderTemplate("n"));
  frame();
  gSteps.clear();
  world.destroy(*node);
  EXPECT_TRUE(node.alive()) << "still there until the frame ends";
  EXPECT_TRUE(node->destroying());
  world.flushDestroyed();
  EXPECT_FALSE(node.alive());
  EXPECT_EQ(node.get(), nullptr);
  EXPECT_EQ(gSteps, (std::vector<std::string>{"n.disable", "n.destroy"}));
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForGameTime) {
  NodeRef node = world.instantiate(recorderTemplate("n"));
  world.destroy(*node, 0.5f);
  // The world's clock has not moved when the destruction is asked for, so 59 frames reach about
  // 0.492 s and the 60th reaches 60/120 = 0.5 s, where the node goes within that same frame.
  for (int i = 0; i < 59; ++i) frame();  // 59/120 s < 0.5 s
  EXPECT_TRUE(node.alive());
  frame();
  EXPECT_FALSE(node.alive());
}

TEST_F(LifecycleTest, InactiveChildIsCreatedOnlyWhenActivated) {
  Template t{"parent", [](Node& root) {
               Node& child = root.world().createNode("child", &root);
               child.add<Recorder>().label = "child";
               // Switched off while the template is still being built, before creation steps run;
               // so the log stays empty after instantiate, and the first activation brings both
               // create and enable.
               child.setActive(false);
             }};
  NodeRef parent = world.instantiate(t);
  EXPECT_TRUE(gSteps.empty());
  parent->findChild("child")->setActive(true);
  EXPECT_EQ(gSteps, (std::vector<std::string>{"child.create", "child.enable"}));
  // Only the parent is switched off, yet the child's component must log its disable step.
  parent->setActive(false);
  EXPECT_EQ(gSteps.back(), "child.disable");
}

TEST_F(LifecycleTest, StaleHandleOfAReusedSlotReadsAsGone) {
  NodeRef first = world.instantiate(recorderTemplate("first"));
  const NodeId oldId = first.id();
  world.destroy(*first);
  world.flushDestroyed();
  NodeRef second = world.instantiate(recorderTemplate("second"));
  // With equal indices, the index alone cannot tell the two nodes apart, so the old handle must
  // notice the reuse some other way.
  EXPECT_EQ(second.id().index, oldId.index) << "the slot is reused";
  EXPECT_FALSE(first.alive());
  EXPECT_TRUE(second.alive());
}

// Handles of two worlds alive at once name the same slot indices; each answers for its
// own world only, also after the node tables have grown.
TEST(RefTest, HandlesAnswerForTheirOwnWorldAsTablesGrow) {
  World a;
  World b;
  NodeRef inA = a.createNode("a0").ref();
  NodeRef inB = b.createNode("b0").ref();
  ASSERT_EQ(inA.id(), inB.id());
  std::vector<NodeRef> many;
  for (int i = 0; i < 1000; ++i) many.push_back(a.createNode("a").ref());
  a.destroy(*inA);
  a.flushDestroyed();
  EXPECT_FALSE(inA.alive());
  EXPECT_TRUE(inB.alive());
  for (const NodeRef& r : many) ASSERT_TRUE(r.alive());
  // A node already reads as gone while its own destruction runs.
  struct SeesItself : Component {
    bool* sawAlive = nullptr;
    Ref<SeesItself> self;
    void onCreate() override { self = ref<SeesItself>(); }
    // Starts from true in the test, so a false afterwards proves both that this destructor ran and
    // that the handle already read as gone.
    ~SeesItself() override { *sawAlive = self.alive(); }
  };
  bool sawAlive = true;
  b.createNode("b1").add<SeesItself>().sawAlive = &sawAlive;
  b.destroyScene();
  EXPECT_FALSE(sawAlive);
  EXPECT_FALSE(inB.alive());
  EXPECT_TRUE(many.back().alive());
}

// A registered instance (a static Ref) sees its previous holder gone after a reload.
class Registered : public Component {
 public:
  // Static, so it outlives every world, and nothing here resets it; it must read as gone by itself
  // once its holder is destroyed.
  static inline Ref<Registered> Instance;
  void onCreate() override { Instance = ref<Registered>(); }
};

TEST_F(LifecycleTest, StaticInstanceDetectsDestroyedHolder) {
  world.instantiate({"r", [](Node& n) { n.add<Registered>(); }});
  ASSERT_TRUE(Registered::Instance);
  world.destroyScene();
  EXPECT_FALSE(Registered::Instance);
}

TEST(RefTest, AReferenceThatOutlivesItsWorldReadsAsGone) {
  NodeRef survivor;
  {
    World first;
    survivor = first.createNode("kept past its world").ref();
    ASSERT_TRUE(survivor.alive());
  }
  World second;  // may reuse the first world's memory and slot
  second.createNode("same slot index");
  EXPECT_FALSE(survivor.alive());
  EXPECT_EQ(survivor.world(), nullptr);
}

TEST_F(LifecycleTest, PersistentNodesSurviveSceneUnload) {
  NodeRef keep = world.instantiate(recorderTemplate("keep"));
  NodeRef drop = world.instantiate(recorderTemplate("drop"));
  world.markPersistent(*keep);
  world.destroyScene();
  EXPECT_TRUE(keep.alive());
  EXPECT_FALSE(drop.alive());
}

}  // namespace
}  // namespace platform

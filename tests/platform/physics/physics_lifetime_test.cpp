// Box2D objects exist exactly while their components are enabled on active nodes, and a
// scene load starts from nothing.
#include "physics_fixture.h"

namespace platform::test {
namespace {

// The tests change components, nodes and scenes, then compare PhysicsWorld::stats() with literal
// counts, mostly without a step in between, so a change has to show at once. Where counts cannot
// tell, a position or velocity read back from the component does. This helper takes one snapshot
// for its three counts, and `when` names the call that failed, since one test makes many.
void expectStats(const PhysicsWorld& physics, int bodies, int fixtures, int colliders, const char* when) {
  const PhysicsStats s = physics.stats();
  EXPECT_EQ(s.bodies, bodies) << when;
  EXPECT_EQ(s.fixtures, fixtures) << when;
  EXPECT_EQ(s.colliders, colliders) << when;
}

// Each block starts from the state the previous one left, so their order is part of the expected
// counts.
TEST_F(PhysicsTest, Box2DObjectsFollowTheComponents) {
  Node& n = makeNode("box", {0, 0, 0});
  auto& body = n.add<PhysicsBody>();
  auto& solid = n.add<BoxCollider>(Vec2{1, 1});
  auto& area = n.add<CircleCollider>(1.0f, true);
  expectStats(physics, 1, 1, 2, "created: trigger areas have no fixture");

  solid.setEnabled(false);
  expectStats(physics, 1, 0, 1, "solid collider disabled");
  solid.setEnabled(true);
  body.setEnabled(false);
  expectStats(physics, 1, 1, 2, "no body: the solid collider carries a static body of its own");
  EXPECT_TRUE(body.velocity() == Vec2(0, 0));
  body.setEnabled(true);
  expectStats(physics, 1, 1, 2, "body back: the fixture moved onto it");

  n.setActive(false);
  expectStats(physics, 0, 0, 0, "node inactive");
  n.setActive(true);
  expectStats(physics, 1, 1, 2, "node active again");

  // Both solid colliders hang on the one body, so only the fixture count rises, from 1 to 2.
  area.setTrigger(false);
  expectStats(physics, 1, 2, 2, "area turned solid");

  // destroy() only marks the node, so the counts are read after a frame.
  world.destroy(n);
  steps(1);
  expectStats(physics, 0, 0, 0, "node destroyed");
}

TEST_F(PhysicsTest, ATemplateMayAddTheColliderBeforeTheBody) {
  Template tmpl{"ball", [](Node& root) {
                  root.add<CircleCollider>(0.5f);
                  root.add<PhysicsBody>().setVelocity({1, 0});
                }};
  NodeRef ball = world.instantiate(tmpl, Vec3{0, 5, 0}, Vec3{0, 0, 0});
  expectStats(physics, 1, 1, 1, "one body carries the collider");
  physics.setGravity({0, 0});
  // 10 steps of 0.02 s at 1 unit a second give x = 0.2.
  steps(10);
  EXPECT_NEAR(ball->position().x, 0.2f, 1e-4) << "the velocity set in the template holds";
}

TEST_F(PhysicsTest, SettingsMadeOutsideTheSimulationApplyWhenItJoins) {
  Node& n = makeNode("late", {0, 0, 0});
  // Deactivated before the body is added, so the setters below run on a body that has never been
  // simulated.
  n.setActive(false);
  auto& body = n.add<PhysicsBody>(BodyType::Kinematic);
  body.setVelocity({2, 0});
  body.addImpulse({100, 0});  // not in a world yet: no effect
  EXPECT_FALSE(body.inSimulation());
  EXPECT_TRUE(body.velocity() == Vec2(2, 0));
  n.setActive(true);
  steps(5);
  EXPECT_NEAR(n.position().x, 0.2f, 1e-4);
  n.setActive(false);
  EXPECT_NEAR(body.velocity().x, 2, 1e-5) << "the velocity is kept while out";
}

TEST(PhysicsSceneTest, SceneLoadStartsFromEmptyWorldsWithDefaultGravity) {
  Engine engine;
  engine.registerScene(1, "battle", [](World& w) {
    for (int i = 0; i < 3; ++i) {
      Node& n = w.createNode("ball");
      n.add<PhysicsBody>();
      n.add<CircleCollider>(0.5f, true);
    }
  });
  engine.registerScene(2, "home", [](World&) {});
  engine.loadSceneNow(1);
  EXPECT_EQ(engine.physics().stats().bodies, 3);
  // Differs from the default, so the last check fails if this gravity outlives the scene.
  engine.physics().setGravity({0, -1});
  engine.runFor(0.1);
  engine.loadScene(2);
  // One short frame lets the requested load happen; loadSceneNow above needs none.
  engine.runFor(1.0 / 120);
  EXPECT_EQ(engine.physics().stats().bodies, 0);
  EXPECT_EQ(engine.physics().stats().colliders, 0);
  EXPECT_TRUE(engine.physics().gravity() == PhysicsWorld::kDefaultGravity);
}

TEST(PhysicsWithoutWorldTest, ComponentsStayInertDataWithoutAPhysicsWorld) {
  World world;
  Node& n = world.createNode("data only");
  auto& body = n.add<PhysicsBody>();
  auto& box = n.add<BoxCollider>(Vec2{1, 1}, true);
  body.setVelocity({1, 2});
  box.setSize({2, 2});
  EXPECT_FALSE(body.inSimulation());
  EXPECT_FALSE(box.inSimulation());
  EXPECT_TRUE(body.velocity() == Vec2(1, 2));
}

TEST(PhysicsWithoutWorldTest, APhysicsWorldGoneBeforeItsComponentsLeavesThemInert) {
  World world;
  auto physics = std::make_unique<PhysicsWorld>(world);
  Node& n = world.createNode("orphan");
  auto& body = n.add<PhysicsBody>();
  auto& box = n.add<BoxCollider>(Vec2{1, 1});
  body.setVelocity({3, 0});
  // The body takes part in one step first, so its velocity has to survive the end of a simulation
  // it really was in.
  physics->step(0.02f);
  physics.reset();
  EXPECT_FALSE(body.inSimulation());
  EXPECT_FALSE(box.inSimulation());
  EXPECT_NEAR(body.velocity().x, 3, 1e-5);
  box.setSize({2, 2});
  // No engine runs frames here, so the test flushes the destruction itself. The components end
  // after the physics world and have to manage without it.
  world.destroy(n);
  world.flushDestroyed();
  EXPECT_EQ(PhysicsWorld::of(world), nullptr);
}

}  // namespace
}  // namespace platform::test

// Bodies move as Box2D moves them and their nodes follow; nodes moved by code move their
// bodies; shapes land where the node's 3D transform draws them, mirrored sides included.
#include <cmath>

#include "physics_fixture.h"

namespace platform::test {
namespace {

// Builds small scenes, advances them in physics steps of 0.02 s and compares the outcome with
// values worked out by hand. Changes cross in both directions: a body's motion is read back from
// its node, and a node moved by code must carry its body along. Several tests run one routine over
// a table of cases, with plain and mirrored parents side by side where signs matter. Shape queries
// come after at least one step, once the colliders are in the simulation. Results are compared
// within a tolerance because they are sums of many float steps.
void expectNear(Vec3 actual, Vec3 expected, float eps) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

struct FallCase {
  float gravityY;
  float gravityScale;
};

class FallTest : public PhysicsTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallTest, FallsAsTheStepIntegratesAndWritesItsPoseBackKeepingZ) {
  const FallCase& c = GetParam();
  physics.setGravity({0, c.gravityY});
  Node& n = makeNode("ball", {3, 10, 2.5f});
  auto& body = n.add<PhysicsBody>();
  body.setGravityScale(c.gravityScale);
  steps(50);
  // Box2D integrates velocity first, then position: after n steps the drop is
  // g·dt²·n(n+1)/2.
  const float g = c.gravityY * c.gravityScale;
  // For n = 50 the factor is 0.0004 × 1275 = 0.51, so gravity of -9.81 gives -5.003. The
  // continuous formula g·t²/2 would give -4.905, far outside the tolerance.
  const float drop = g * 0.02f * 0.02f * 50 * 51 / 2;
  expectNear(n.position(), {3, 10 + drop, 2.5f}, 1e-3f);
  EXPECT_NEAR(body.velocity().y, g, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Gravity, FallTest,
                         ::testing::Values(FallCase{-9.81f, 1}, FallCase{-9.81f, 0.5f}, FallCase{-9.81f, 0},
                                           FallCase{0, 1}, FallCase{4, 1}));

// The mortar's launch: v = sqrt(d·g / sin 2θ) at θ = 45° puts the ball down d units away
// on the muzzle's level; the enemy's box is turned half about y and negates x.
struct BallisticCase {
  const char* name;
  Vec3 boxEuler;
  float direction;
};

class BallisticTest : public PhysicsTest, public ::testing::WithParamInterface<BallisticCase> {};

TEST_P(BallisticTest, BallComesDownNearTheTargetAtTheMuzzleHeight) {
  const BallisticCase& c = GetParam();
  Node& box = makeNode("mortar box", {2, 1, 0});
  box.setLocalEuler(c.boxEuler);
  Node& ball = makeNode("ball", box.position(), &box);  // hangs in the box until fired
  // Static holds the ball at the muzzle against gravity while the steps before the shot run.
  auto& body = ball.add<PhysicsBody>(BodyType::Static);
  ball.add<CircleCollider>(0.1f, true);
  steps(3);

  const Vec3 muzzle = ball.position();
  constexpr float kDistance = 10;
  const float theta = glm::radians(45.0f);
  const float g = std::abs(physics.gravity().y * body.gravityScale());
  const float v = std::sqrt(kDistance * g / std::sin(2 * theta));
  EXPECT_NEAR(v * std::cos(theta), 7.00f, 0.005f);
  // The type changes first: Box2D ignores a velocity set on a static body.
  body.setType(BodyType::Dynamic);
  body.setVelocity({c.direction * v * std::cos(theta), v * std::sin(theta)});

  Vec3 previous = ball.position();
  std::optional<float> landedX;
  for (int i = 0; i < 200 && !landedX; ++i) {
    steps(1);
    const Vec3 now = ball.position();
    // Looks for the step that crosses the muzzle's level downwards. The ball starts exactly on
    // that level, so i > 0 keeps the launch step from counting as a landing.
    if (now.y < muzzle.y && previous.y >= muzzle.y && i > 0) {
      // t is the share of the step spent above the level: from 0.03 above to 0.09 below it is 0.03
      // / 0.12 = 0.25, and x is taken a quarter of the way along.
      const float t = (previous.y - muzzle.y) / (previous.y - now.y);
      landedX = previous.x + t * (now.x - previous.x);
    }
    previous = now;
  }
  ASSERT_TRUE(landedX.has_value()) << "the ball never came down";
  // The tolerance covers the stepping. Gravity acts before each move, which shortens the flight
  // from about 71.4 to 70.4 steps; at 7.00 × 0.02 = 0.14 units a step the ball lands near 9.86
  // instead of 10.
  EXPECT_NEAR(*landedX, muzzle.x + c.direction * kDistance, 0.25f) << c.name;
  EXPECT_NEAR(ball.position().z, muzzle.z, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Sides, BallisticTest,
                         ::testing::Values(BallisticCase{"player", {0, 0, 0}, 1},
                                           BallisticCase{"enemy, mirrored", {0, 180, 0}, -1}),
                         [](const auto& info) { return testName(info.param.name); });

struct PushCase {
  const char* name;
  float mass;     // 0: from the collider's density
  float density;  // < 0: no collider
  Vec2 impulse;
  Vec2 force;
  Vec2 velocityAfterOneStep;
};

class PushTest : public PhysicsTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, VelocityChangesByImpulseOverMassAndForceForOneStep) {
  const PushCase& c = GetParam();
  Node& n = makeNode("gear", {0, 0, 0});
  auto& body = n.add<PhysicsBody>();
  body.setGravityScale(0);
  if (c.density >= 0) n.add<BoxCollider>(Vec2{1, 1}).setDensity(c.density);
  // Set after the collider and its density, so the case that has both shows the explicit mass
  // holding.
  if (c.mass > 0) body.setMass(c.mass);
  body.addImpulse(c.impulse);
  body.addForce(c.force);
  steps(1);
  EXPECT_NEAR(body.velocity().x, c.velocityAfterOneStep.x, 1e-4) << c.name;
  EXPECT_NEAR(body.velocity().y, c.velocityAfterOneStep.y, 1e-4) << c.name;
  // With the force used up and gravity off, a second step must leave the velocity as it was; a
  // force that stayed on would add its share again.
  steps(1);
  EXPECT_NEAR(body.velocity().x, c.velocityAfterOneStep.x, 1e-4) << "a force lasts one step";
}

// Expected values are impulse / mass + force / mass × 0.02. A 1 x 1 box of density 2 has mass 2,
// so the impulse (4, -2) gives (2, -1). In the last row 2 / 2 = 1 in x and 100 / 2 × 0.02 = 1 in
// y.
INSTANTIATE_TEST_SUITE_P(
    Pushes, PushTest,
    ::testing::Values(PushCase{"impulse, set mass", 2.5f, -1, {5, 0}, {0, 0}, {2, 0}},
                      PushCase{"impulse, mass from density", 0, 2, {4, -2}, {0, 0}, {2, -1}},
                      PushCase{"set mass wins over density", 4, 2, {4, 0}, {0, 0}, {1, 0}},
                      PushCase{"force, no collider weighs 1", 0, -1, {0, 0}, {10, 0}, {0.2f, 0}},
                      PushCase{"force and impulse", 2, -1, {2, 0}, {0, 100}, {1, 1}}),
    [](const auto& info) { return testName(info.param.name); });

TEST_F(PhysicsTest, DynamicBoxComesToRestOnABodylessFloor) {
  Node& floor = makeNode("ground", {0, 0, 0});
  floor.add<BoxCollider>(Vec2{10, 1});
  Node& box = makeNode("box", {0.3f, 3, 0});
  box.add<PhysicsBody>();
  box.add<BoxCollider>(Vec2{1, 1});
  steps(150);
  // The floor's top is at 0.5 and the box's half height is 0.5, so its centre rests at 1.0; the
  // tolerance leaves room for contact slack.
  EXPECT_NEAR(box.position().y, 1.0f, 0.03f);
  EXPECT_NEAR(box.position().x, 0.3f, 0.01f);
}

// A box asleep on its floor learns that the floor no longer meets it only in Box2D's next
// step (the filter change ends their contact there, which wakes the box): with nothing
// awake, a changed world must still be stepped.
TEST_F(PhysicsTest, SleepingBoxFallsOnceItsFloorIsFilteredOut) {
  Node& floor = makeNode("ground", {0, 0, 0});
  auto& ground = floor.add<BoxCollider>(Vec2{10, 1});
  Node& box = makeNode("box", {0.3f, 3, 0});
  box.add<PhysicsBody>();
  box.add<BoxCollider>(Vec2{1, 1});
  steps(150);  // fallen, settled and asleep for well over Box2D's half second
  const Vec3 before = box.position();
  steps(10);
  ASSERT_EQ(box.position(), before);
  ground.setFilter({.category = 0x0002, .mask = 0x0002});
  steps(30);
  EXPECT_LT(box.position().y, before.y - 0.5f);
}

TEST_F(PhysicsTest, NodeMovedByCodeMovesItsDynamicBodyWhichKeepsItsVelocity) {
  Node& n = makeNode("gear", {0, 0, 0});
  auto& body = n.add<PhysicsBody>();
  body.setGravityScale(0);
  body.setVelocity({3, 0});
  steps(10);
  EXPECT_NEAR(n.position().x, 0.6f, 1e-4);
  // The gear's reset: kinematic, stopped, moved back, dynamic again.
  body.setType(BodyType::Kinematic);
  body.setVelocity({0, 0});
  n.setPosition({-5, 2, 0});
  body.setType(BodyType::Dynamic);
  body.setVelocity({0, 1});
  steps(1);
  // One step at velocity (0, 1) adds 0.02 in y. Had the old velocity of 3 survived the reset, x
  // would be off by 0.06.
  expectNear(n.position(), {-5, 2.02f, 0}, 1e-4f);
  // A plain move by code keeps the body's velocity.
  n.setPosition({1, 1, 0});
  steps(1);
  expectNear(n.position(), {1, 1.02f, 0}, 1e-4f);
}

struct SpinCase {
  const char* name;
  Vec3 parentEuler;
  Vec3 rightAfterQuarterTurn;
};

class SpinTest : public PhysicsTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinTest, AngularVelocityTurnsTheNodeInTheWorldPlane) {
  const SpinCase& c = GetParam();
  Node& side = makeNode("side", {0, 0, 0});
  side.setLocalEuler(c.parentEuler);
  Node& n = makeNode("drone", {1, 1, 0}, &side);
  auto& body = n.add<PhysicsBody>();
  body.setGravityScale(0);
  body.setAngularVelocity(90);  // counter-clockwise as seen on screen
  steps(50);
  // 50 steps of 0.02 s at 90 degrees a second make a quarter turn. The direction vector is
  // compared, not a local angle, because under a parent turned half about y the same turn on
  // screen has the opposite local sign.
  expectNear(n.right(), c.rightAfterQuarterTurn, 1e-3f);
  EXPECT_NEAR(body.angularVelocity(), 90, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Sides, SpinTest,
                         ::testing::Values(SpinCase{"plain", {0, 0, 0}, {0, 1, 0}},
                                           // x starts pointing left; a quarter turn CCW points it down
                                           SpinCase{"mirrored", {0, 180, 0}, {0, -1, 0}}),
                         [](const auto& info) { return testName(info.param.name); });

// A box collider on a child of a mirrored, scaled side, with an offset: where is it?
struct ShapePointCase {
  Vec3 childEuler;
  Vec2 point;
  bool inside;
};

class MirroredShapeTest : public PhysicsTest, public ::testing::WithParamInterface<ShapePointCase> {};

TEST_P(MirroredShapeTest, ShapeFollowsTheNodesWorldTransform) {
  const ShapePointCase& c = GetParam();
  Node& side = makeNode("enemy side", {0, 0, 0});
  side.setLocalEuler({0, 180, 0});
  side.setLocalScale({2, 2, 2});
  Node& floor = makeNode("floor", {0, 0, 0}, &side);
  floor.setLocalPosition({1, 0, 0});
  floor.setLocalEuler(c.childEuler);
  // The offset turns with the child, then the child's position, the scale and the half turn apply.
  // Unturned: (0.5, 0.25) + (1, 0) = (1.5, 0.25), doubled (3, 0.5), mirrored (-3, 0.5). Turned by
  // 90°: the offset becomes (-0.25, 0.5), then (0.75, 0.5), (1.5, 1) and (-1.5, 1).
  floor.add<BoxCollider>(Vec2{1, 1}, true).setOffset({0.5f, 0.25f});
  steps(1);
  // The test points lie 0.1 off an edge or more, so a radius of 0.01 behaves like a point.
  EXPECT_EQ(physics.overlapCircle(c.point, 0.01f).size(), c.inside ? 1u : 0u)
      << "point (" << c.point.x << ", " << c.point.y << ")";
}

// Unturned: centre (-3, 0.5), 2 x 2. Turned 90° in its own plane: centre (-1.5, 1), 2 x 2.
INSTANTIATE_TEST_SUITE_P(
    Points, MirroredShapeTest,
    ::testing::Values(
        ShapePointCase{{0, 0, 0}, {-3.9f, 1.4f}, true}, ShapePointCase{{0, 0, 0}, {-2.1f, -0.4f}, true},
        ShapePointCase{{0, 0, 0}, {-1.9f, 0.5f}, false}, ShapePointCase{{0, 0, 0}, {-4.1f, 0.5f}, false},
        ShapePointCase{{0, 0, 0}, {3, 0.5f}, false},  // where an unmirrored side would put it
        ShapePointCase{{0, 0, 90}, {-2.4f, 1.9f}, true}, ShapePointCase{{0, 0, 90}, {-1.5f, 0.1f}, true},
        ShapePointCase{{0, 0, 90}, {-0.4f, 1}, false}, ShapePointCase{{0, 0, 90}, {-1.5f, -0.1f}, false}));

TEST_F(PhysicsTest, RaycastFindsTheNearestShape) {
  Node& near = makeNode("near", {-2, 1, 0});
  near.add<BoxCollider>(Vec2{1, 2});
  Node& far = makeNode("far", {3, 1, 0});
  far.add<CircleCollider>(0.5f, true);
  steps(1);
  auto hit = physics.raycast({-10, 1}, {1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->node(), &near);
  // The box's left face is at -2 - 0.5 = -2.5, which is 7.5 from the start at -10.
  EXPECT_NEAR(hit->distance, 7.5f, 1e-4);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4);
  auto fromBehind = physics.raycast({10, 1}, {-1, 0}, 20);
  ASSERT_TRUE(fromBehind);
  EXPECT_EQ(&fromBehind->collider->node(), &far);
  // false leaves triggers out: the ray passes through the far circle and goes on to the solid box
  // behind it.
  auto solidOnly = physics.raycast({10, 1}, {-1, 0}, 20, false);
  ASSERT_TRUE(solidOnly);
  EXPECT_EQ(&solidOnly->collider->node(), &near);
  // A reach of 5 ends at x = -5, short of the face at -2.5.
  EXPECT_FALSE(physics.raycast({-10, 1}, {1, 0}, 5));
}

}  // namespace
}  // namespace platform::test

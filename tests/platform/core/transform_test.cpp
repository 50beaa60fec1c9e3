#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace platform {
namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, HalfTurnAboutYMirrorsChildren) {
  World world;
  Node& side = world.createNode("enemy side");
  side.setLocalEuler({0, 180, 0});
  Node& child = world.createNode("floor", &side);
  child.setLocalPosition({2, 1, 0});
  expectNear(child.position(), {-2, 1, 0});
  child.setLocalEuler({0, 0, 30});  // a barrel tilted up-right locally points up-left in the world
  const Vec3 dir = child.right();
  EXPECT_LT(dir.x, 0);
  EXPECT_GT(dir.y, 0);
}

TEST(TransformTest, ReparentingKeepsTheWorldPose) {
  World world;
  Node& a = world.createNode("a");
  a.setLocalPosition({5, 0, 0});
  a.setLocalEuler({0, 0, 90});
  a.setLocalScale({2, 2, 2});
  Node& b = world.createNode("b");
  b.setLocalPosition({1, 1, 0});
  b.setParent(&a, true);
  expectNear(b.position(), {1, 1, 0});
  expectNear(b.lossyScale(), {1, 1, 1});
  b.setParent(nullptr, true);
  expectNear(b.localPosition(), {1, 1, 0});
}

TEST(TransformTest, WorldSettersAndEulerRoundTrip) {
  struct Case {
    Vec3 euler;
  };
  for (const Case& c : {Case{{0, 0, 45}}, Case{{10, 20, 30}}, Case{{0, 180, 0}}, Case{{350, 90, 5}}}) {
    const Quat q = quatFromEuler(c.euler);
    const Quat back = quatFromEuler(eulerFromQuat(q));
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << formatVector(c.euler);
  }
  World world;
  Node& parent = world.createNode("p");
  parent.setLocalPosition({3, 4, 0});
  Node& child = world.createNode("c", &parent);
  child.setPosition({0, 0, 0});
  expectNear(child.localPosition(), {-3, -4, 0});
}

// A rotation given in world angles or as a quaternion is kept as given and turned into
// local angles only when read: what is read is what converting at once gave, bit for bit,
// taken against the parent's rotation when it was set, not when it is read.
TEST(TransformTest, RotationsSetInOtherFormsReadBackAsTheLocalAnglesOfTheirMoment) {
  struct Case {
    const char* name;
    std::function<void(Node&, Vec3)> set;
    std::function<Vec3(const Node* parent, Vec3)> expected;  // the local angles, converted at once
  };
  const auto parentTurn = [](const Node* p) { return p ? p->rotation() : Quat{1, 0, 0, 0}; };
  const auto againstParent = [](const Node* p, Vec3 e) {
    return eulerFromQuat(p ? glm::inverse(p->rotation()) * quatFromEuler(e) : quatFromEuler(e));
  };
  const Case cases[] = {
      {"world angles", [](Node& n, Vec3 e) { n.setEuler(e); },
       againstParent},
      {"world quaternion", [](Node& n, Vec3 e) { n.setRotation(quatFromEuler(e)); }, againstParent},
      {"local quaternion", [](Node& n, Vec3 e) { n.setLocalRotation(quatFromEuler(e)); },
       [](const Node*, Vec3 e) { return eulerFromQuat(quatFromEuler(e)); }},
  };
  for (const Case& c : cases) {
    for (bool withParent : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (withParent ? " under a turned parent" : ""));
      World world;
      Node& parent = world.createNode("p");
      parent.setLocalEuler({10, 0, 30});
      Node& child = world.createNode("c", withParent ? &parent : nullptr);
      const Vec3 angles{20, 40, 75};
      const Vec3 expected = c.expected(withParent ? &parent : nullptr, angles);
      c.set(child, angles);
      parent.setLocalEuler({0, 0, 80});  // after the set: must not change the child's local angles
      const Vec3 local = child.localEuler();
      EXPECT_EQ(local.x, expected.x);
      EXPECT_EQ(local.y, expected.y);
      EXPECT_EQ(local.z, expected.z);
      // The matrix follows the same angles; a later local set replaces what was owed.
      EXPECT_EQ(child.localRotation(), quatFromEuler(expected));
      c.set(child, angles);
      child.setLocalEuler({0, 0, 5});
      EXPECT_EQ(child.localEuler(), Vec3(0, 0, 5));
      expectNear(child.right(), parentTurn(withParent ? &parent : nullptr) * quatFromEuler({0, 0, 5}) * Vec3(1, 0, 0));
    }
  }
}

// A reader skips a node whose pose version is what it saw last, so every change that can
// move a node in the world must change it, also when nobody read the world pose in between.
TEST(TransformTest, PoseVersionChangesWithEveryMoveAboveOrAtTheNode) {
  World world;
  Node& root = world.createNode("root");
  Node& mid = world.createNode("mid", &root);
  Node& leaf = world.createNode("leaf", &mid);
  Node& other = world.createNode("other");
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"root moved", [&] { root.setLocalPosition({1, 0, 0}); }},
      {"root moved again, unread", [&] { root.setLocalPosition({2, 0, 0}); }},
      {"mid turned", [&] { mid.setLocalEuler({0, 0, 15}); }},
      {"mid turned in world angles", [&] { mid.setEuler({0, 0, 40}); }},
      {"root scaled", [&] { root.setLocalScale({2, 2, 1}); }},
      {"leaf rotated", [&] { leaf.setLocalRotation(Quat(1, 0, 0, 0)); }},
      {"mid moved to another parent", [&] { mid.setParent(&other); }},
      {"new parent moved", [&] { other.setLocalPosition({0, 3, 0}); }},
  };
  for (const auto& [what, change] : changes) {
    const uint64_t before = leaf.poseVersion();
    change();
    EXPECT_NE(leaf.poseVersion(), before) << what;
  }
  const uint64_t settled = leaf.poseVersion();
  (void)leaf.worldMatrix();
  (void)leaf.localEuler();
  root.setLocalPosition({9, 9, 0});  // no longer above the leaf
  EXPECT_EQ(leaf.poseVersion(), settled);
}

// A node turned by a direction's heading points its nose (+x, right()) along that
// direction, in every quadrant and on the axes; z of a battle-plane direction is left out.
TEST(TransformTest, HeadingTurnsTheNoseAlongTheDirection) {
  struct Case {
    Vec3 direction;
    float degrees;
  };
  const Case cases[] = {{{1, 0, 0}, 0},    {{0, 2, 0}, 90},      {{-3, 0, 0}, 180},  {{0, -1, 0}, -90},
                        {{1, 1, 5}, 45},   {{-1, 1, 0}, 135},    {{-1, -1, 0}, -135}, {{2, -2, -7}, -45}};
  World world;
  Node& missile = world.createNode("missile");
  for (const Case& c : cases) {
    const float heading = headingDegrees(c.direction);
    EXPECT_NEAR(heading, c.degrees, 1e-4f) << formatVector(c.direction);
    missile.setLocalEuler({0, 0, heading});
    const Vec3 along = glm::normalize(Vec3{c.direction.x, c.direction.y, 0});
    expectNear(missile.right(), along);
  }
}

TEST(FormatTest, VectorsHaveTwoDecimals) {
  EXPECT_EQ(formatVector(Vec3{1, -2.345f, 0}), "(1.00, -2.35, 0.00)");
}

}  // namespace
}  // namespace platform

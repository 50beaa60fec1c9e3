#include "platform/core/world.h"

#include <gtest/gtest.h>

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

TEST(FormatTest, VectorsHaveTwoDecimals) {
  EXPECT_EQ(formatVector(Vec3{1, -2.345f, 0}), "(1.00, -2.35, 0.00)");
}

}  // namespace
}  // namespace platform

/*
 * Tests the Catmull-Rom path first as plain geometry and then as something a tween moves a node
 * along. The geometry tests sample the path at many fractions and measure distances between the
 * samples. The tween tests drive nodes frame by frame through the fixture and compare where they
 * pass and where they stop. Passing through a point is judged with a tolerance, because samples
 * rarely fall right on it, while the end must match exactly.
 */
#include "platform/tween/catmull_rom_path.h"
#include "tween_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

float distance(Vec3 a, Vec3 b) { return glm::length(a - b); }

// The closest that a walk along the path comes to `p`.
float closestApproach(const std::vector<Vec3>& walk, Vec3 p) {
  // An empty walk returns this huge value, so it fails the closeness checks instead of passing
  // them.
  float best = 1e9f;
  for (const Vec3& q : walk) best = std::min(best, distance(p, q));
  return best;
}

// Neighbours lie between about 2.2 and 4.1 units apart, so equal steps of the raw parameter would
// not give equal distances.
const std::vector<Vec3> kUneven = {{0, 0, 0}, {1, 2, 0}, {5, 2, 1}, {6, -1, 0}, {10, 0, 0}};

TEST(CatmullRomPath, PassesThroughEveryPointAndEndsExactlyOnTheLast) {
  const CatmullRomPath path(kUneven, 10);
  // A whole-number parameter i stands for point i, whatever the spacing.
  for (size_t i = 0; i < kUneven.size(); ++i)
    EXPECT_LT(distance(path.atParameter(static_cast<float>(i)), kUneven[i]), 1e-5f) << "point " << i;
  EXPECT_EQ(path.at(0), kUneven.front());
  EXPECT_EQ(path.at(1), kUneven.back());
  EXPECT_EQ(path.at(-0.5f), kUneven.front());
  EXPECT_EQ(path.at(1.5f), kUneven.back());
  std::vector<Vec3> walk;
  for (int k = 0; k <= 4000; ++k) walk.push_back(path.at(static_cast<float>(k) / 4000));
  for (const Vec3& p : kUneven) EXPECT_LT(closestApproach(walk, p), 0.01f);
}

TEST(CatmullRomPath, EqualFractionsCoverEqualLengths) {
  // Segments of 1 and 9 units: a raw parameter would spend half the time on the short one.
  const CatmullRomPath line({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, 10);
  // The path is 10 long, so fraction 0.5 is x = 5 and 0.1 is x = 1. Taken as a raw parameter, 0.5
  // would be the middle point, x = 1.
  EXPECT_NEAR(line.length(), 10, 1e-3);
  EXPECT_NEAR(line.at(0.5f).x, 5, 0.05);
  EXPECT_NEAR(line.at(0.1f).x, 1, 0.05);

  const CatmullRomPath curve(kUneven, 20);
  constexpr int kSteps = 100;
  std::vector<float> steps;
  for (int k = 0; k < kSteps; ++k)
    steps.push_back(distance(curve.at(static_cast<float>(k) / kSteps), curve.at(static_cast<float>(k + 1) / kSteps)));
  const auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
  const float mean = curve.length() / kSteps;
  EXPECT_GT(*lo, mean * 0.97f);
  EXPECT_LT(*hi, mean * 1.03f);
}

TEST(CatmullRomPath, RepeatedPointsOnePointAndNone) {
  // The repeated point is merged, leaving two points and no zero-length segment to divide by.
  const CatmullRomPath doubled({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}}, 10);
  EXPECT_NEAR(doubled.at(0.5f).x, 2, 1e-3);
  EXPECT_EQ(doubled.points().size(), 2u);
  const CatmullRomPath single({{1, 2, 3}}, 10);
  EXPECT_EQ(single.at(0.3f), Vec3(1, 2, 3));
  EXPECT_EQ(single.length(), 0);
  EXPECT_EQ(CatmullRomPath({}, 10).at(0.5f), Vec3(0));
}

using PathTweenTest = TweenFixture;

// The attack drone's approach: an arch of 7 points from its position to the drop place.
TEST_F(PathTweenTest, TheDroneArchPassesThroughItsPointsAndLandsOnTheLast) {
  const Vec3 start{0, 0, 0};
  const Vec3 end{10, 0, 0};
  std::vector<Vec3> points;
  constexpr int kInner = 5;
  constexpr float kHeight = 3;
  for (int i = 0; i <= kInner + 1; ++i) {
    // t takes the values 0, 1/6 ... 1, so i = 3 is the middle at full height.
    const float t = static_cast<float>(i) / (kInner + 1);
    points.push_back(start + (end - start) * t + Vec3(0, std::sin(3.14159265f * t) * kHeight, 0));
  }
  Node& drone = makeNode(start);
  bool arrived = false;
  tweens.pathTo(drone.ref(), points, 2.5f, 10).setEase(Ease::InOutSine).onComplete([&] { arrived = true; });
  std::vector<Vec3> walk;
  // The move takes 250 frames of 0.01; the limit of 260 stops the loop if it never completes.
  for (int i = 0; i < 260 && !arrived; ++i) {
    frame(0.01);
    walk.push_back(drone.position());
  }
  EXPECT_TRUE(arrived);
  EXPECT_EQ(drone.position(), points.back()) << "exactly the last point";
  for (const Vec3& p : points) EXPECT_LT(closestApproach(walk, p), 0.05f);
  float top = 0;
  for (const Vec3& p : walk) top = std::max(top, p.y);
  EXPECT_NEAR(top, kHeight, 0.05f);
}

TEST_F(PathTweenTest, APathBeginsWhereTheNodeIs) {
  Node& n = makeNode({-2, 0, 0});
  // The node's own position becomes the start of the path, ahead of the listed points.
  tweens.pathTo(n.ref(), {{0, 0, 0}, {2, 2, 0}}, 1.0f).setEase(Ease::Linear);
  frame(0.01);
  EXPECT_LT(distance(n.position(), {-2, 0, 0}), 0.1f) << "no jump to the first point";
  run(1.0);
  EXPECT_EQ(n.position(), Vec3(2, 2, 0));
}

TEST_F(PathTweenTest, LocalAndRelativePaths) {
  Node& parent = makeNode({5, 0, 0});
  Node& child = makeNode({0, 0, 0}, &parent);
  Node& hopper = makeNode({1, 1, 1});
  tweens.pathLocalTo(child.ref(), {{1, 1, 0}, {2, 0, 0}}, 0.5f);
  // Relative points are offsets from the start at (1, 1, 1), so (2, 0, 0) ends at (3, 1, 1).
  tweens.pathTo(hopper.ref(), {{1, 1, 0}, {2, 0, 0}}, 0.5f).setRelative();
  run(0.5);
  EXPECT_EQ(child.localPosition(), Vec3(2, 0, 0));
  EXPECT_EQ(child.position(), Vec3(7, 0, 0));
  EXPECT_EQ(hopper.position(), Vec3(3, 1, 1));
}

}  // namespace
}  // namespace platform

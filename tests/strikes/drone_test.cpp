#include "feedback/audio_manager.h"
#include "platform/physics/physics_body.h"
#include "weapons/drone_bomb_damage.h"
#include "strikes_fixture.h"

#include <cmath>

namespace strikes_test {
namespace {

using game::DroneScript;

struct CurveCase {
  const char* name;
  Vec3 start, end;
  int points;
  float height;
  std::vector<Vec3> expected;
};

class CurvePathTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurvePathTest, PointsRiseOnASineArchBetweenTheEnds) {
  const CurveCase& c = GetParam();
  const auto path = DroneScript::GenerateCurvePath(c.start, c.end, c.points, c.height);
  ASSERT_EQ(path.size(), c.expected.size());
  for (size_t i = 0; i < path.size(); ++i) {
    EXPECT_NEAR(path[i].x, c.expected[i].x, 0.005f) << "point " << i;
    EXPECT_NEAR(path[i].y, c.expected[i].y, 0.005f) << "point " << i;
    EXPECT_NEAR(path[i].z, c.expected[i].z, 0.005f) << "point " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CurvePathTest,
    ::testing::Values(CurveCase{"Default",
                                {0, 0, 0},
                                {10, 0, 0},
                                5,
                                3,
                                {{0, 0, 0}, {1.667f, 1.5f, 0}, {3.333f, 2.598f, 0}, {5, 3, 0}, {6.667f, 2.598f, 0},
                                 {8.333f, 1.5f, 0}, {10, 0, 0}}},
                      CurveCase{"SlopedOnePoint", {-7, 7.5f, 1}, {1, 5.5f, 1}, 1, 2, {{-7, 7.5f, 1}, {-3, 8.5f, 1}, {1, 5.5f, 1}}},
                      CurveCase{"NoInnerPoints", {0, 0, 0}, {4, 2, 0}, 0, 3, {{0, 0, 0}, {4, 2, 0}}}),
    [](const auto& info) { return info.param.name; });

class DroneTest : public StrikesFixture {
 protected:
  // Launches the side's drone and lets it start; returns it with the time its approach takes.
  DroneScript* launch(bool isEnemy, double* approach = nullptr) {
    markStart();
    manager(isEnemy).DroneGenerate();
    auto* drone = only<DroneScript>();
    if (drone && approach) {
      const auto path = DroneScript::GenerateCurvePath(drone->node().position(), drone->firePlacePosition->position(),
                                                       drone->waypointCount, drone->curveHeight);
      double length = 0;
      for (size_t i = 1; i < path.size(); ++i) length += glm::length(path[i] - path[i - 1]);
      *approach = length / drone->speed;
    }
    return drone;
  }
};

struct LeaveCase {
  const char* name;
  bool bombs;
  int opposingFloors;
};

class DroneLeavesTest : public DroneTest, public ::testing::WithParamInterface<LeaveCase> {};

// With nothing to drop, or nothing to drop it on, the drone leaves as it reaches the drop
// place: it hands the turn over, climbs and is gone 2 s later with its bombs.
TEST_P(DroneLeavesTest, NothingToDropLeavesOnArrivalAndHandsOver) {
  const LeaveCase& c = GetParam();
  for (int i = 0; i < c.opposingFloors; ++i) floor(true);
  double approach = 0;
  DroneScript* drone = launch(false, &approach);
  ASSERT_NE(drone, nullptr);
  std::vector<NodeRef> bombs = drone->Bomb;
  if (!c.bombs) drone->Bomb.clear();
  const NodeRef self = drone->node().ref();
  const Vec3 drop = drone->firePlacePosition->position();
  // A bomb is brought under the drone (0.05 s) before it looks for a floor to swing to.
  const double leaves = approach + (c.bombs ? 0.05 : 0.0);
  run(leaves + 3 * kFrame);
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_NEAR(handovers[0].time, leaves, 3 * kFrame);
  EXPECT_FALSE(handovers[0].isUserTurn);
  EXPECT_NEAR(self->position().x, drop.x, 1e-3f);
  run(2.0);
  EXPECT_EQ(self.get(), nullptr);
  for (const auto& b : bombs) EXPECT_EQ(b.get(), nullptr) << "the bombs it carried go with it";
  EXPECT_EQ(handovers.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Drones, DroneLeavesTest,
                         ::testing::Values(LeaveCase{"NoBombs", false, 1}, LeaveCase{"NoOpposingFloor", true, 0}),
                         [](const auto& info) { return info.param.name; });

class DroneBombingTest : public DroneTest, public ::testing::WithParamInterface<bool> {};

// Three bombs against a one-floor tower: every swing goes to one above that floor, each
// bomb is pushed towards it and hits it, and the turn passes as the drone starts to leave.
TEST_P(DroneBombingTest, EveryBombSwingsToTheOnlyFloorAndHitsIt) {
  const bool isEnemy = GetParam();
  auto* target = floor(!isEnemy, 1000);
  double approach = 0;
  DroneScript* drone = launch(isEnemy, &approach);
  ASSERT_NE(drone, nullptr);
  ASSERT_EQ(drone->Bomb.size(), 3u);
  const std::vector<NodeRef> bombs = drone->Bomb;
  std::vector<float> releaseHeights;
  std::vector<bool> released(bombs.size(), false);
  int hits = 0;
  const platform::Connection counting = game::DroneBombHit.subscribe([&hits](int) { ++hits; });
  while (handovers.empty() && now() < 20) {
    run(kFrame);
    for (size_t i = 0; i < bombs.size(); ++i) {
      Node* b = bombs[i].get();
      if (released[i] || !b || b->parent()) continue;
      released[i] = true;
      releaseHeights.push_back(drone->node().position().y);
      EXPECT_EQ(b->tag(), isEnemy ? "EnemyBall" : "PlayerBall");
      EXPECT_EQ(b->get<platform::PhysicsBody>()->type(), platform::BodyType::Dynamic);
    }
  }
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_EQ(handovers[0].isUserTurn, isEnemy);
  // Approach, then 0.05 + 0.5 + 1 + 0.15 + 0.15 s a bomb; each tween may end a frame late.
  EXPECT_NEAR(handovers[0].time, approach + 3 * 1.85, 20 * kFrame);
  ASSERT_EQ(releaseHeights.size(), 3u);
  for (float y : releaseHeights) EXPECT_NEAR(y, target->node().position().y + 1, 1e-3f);
  run(1.0);
  EXPECT_EQ(hits, 3);
  EXPECT_FLOAT_EQ(health(target), 1000 - 3 * 28);
  run(2.0);
  EXPECT_EQ(only<DroneScript>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sides, DroneBombingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Enemy" : "Player"; });

}  // namespace
}  // namespace strikes_test

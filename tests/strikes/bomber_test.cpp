#include "strikes_fixture.h"

#include <algorithm>
#include <cmath>

namespace strikes_test {
namespace {

struct SalvoCase {
  const char* name;
  int floors;
  int destroyTopAfter;  // missiles fired before the top floor is destroyed; -1: never
  std::vector<int> aims;  // floor index (bottom = 0, as the tower stood) of each missile
};

class SalvoTest : public StrikesFixture, public ::testing::WithParamInterface<SalvoCase> {};

// One missile every 0.1 s at the floors in turn, wrapping by the list's length at each
// missile, so a floor lost during the salvo changes the later aims.
TEST_P(SalvoTest, FiveMissilesAtTheFloorsInTurn) {
  const SalvoCase& c = GetParam();
  std::vector<game::CommonDetailsBox*> floors;
  std::vector<Node*> nodes;
  for (int i = 0; i < c.floors; ++i) {
    floors.push_back(floor(true, 1000));
    nodes.push_back(&floors.back()->node());
  }
  air->PlaneGenerate();
  std::vector<int> aims;
  std::vector<double> times;
  std::vector<const game::Missile*> seen;
  for (double t = 0; t < 0.8; t += kFrame) {
    run(kFrame);
    for (auto* m : engine->world().findComponents<game::Missile>()) {
      if (std::find(seen.begin(), seen.end(), m) != seen.end()) continue;
      seen.push_back(m);
      EXPECT_EQ(m->node().tag(), "PlayerBall");
      aims.push_back(static_cast<int>(std::find(nodes.begin(), nodes.end(), m->target.get()) - nodes.begin()));
      times.push_back(now());
    }
    if (static_cast<int>(seen.size()) == c.destroyTopAfter && floors.size() == static_cast<size_t>(c.floors))
      destroyFloor(true, floors.back());
  }
  EXPECT_EQ(aims, c.aims);
  // 0.1 s apart; a wait may end a frame late.
  for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1, kFrame + 1e-6) << "missile " << i;
}

INSTANTIATE_TEST_SUITE_P(Towers, SalvoTest,
                         ::testing::Values(SalvoCase{"ThreeFloorsWrap", 3, -1, {0, 1, 2, 0, 1}},
                                           SalvoCase{"SevenFloorsTopTwoSpared", 7, -1, {0, 1, 2, 3, 4}},
                                           SalvoCase{"TopFloorLostAfterTwo", 3, 2, {0, 1, 0, 1, 0}}),
                         [](const auto& info) { return info.param.name; });

struct PlaneCase {
  const char* name;
  bool isEnemy;
  int floors;
};

class PlaneHandOverTest : public StrikesFixture, public ::testing::WithParamInterface<PlaneCase> {};

// Three seconds after the plane was created, missiles or not, the other side's turn opens
// and the plane goes. (It starts a frame after its creation: the delay counts from there.)
TEST_P(PlaneHandOverTest, HandsTheTurnToTheOtherSideAfterThreeSeconds) {
  const PlaneCase& c = GetParam();
  for (int i = 0; i < c.floors; ++i) floor(!c.isEnemy);
  markStart();
  manager(c.isEnemy).PlaneGenerate();
  int missiles = 0;
  while (now() < 3.0 - 1e-6) {
    run(kFrame);
    missiles = std::max(missiles, static_cast<int>(engine->world().findComponents<game::Missile>().size()));
  }
  EXPECT_TRUE(handovers.empty());
  run(kFrame);
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_NEAR(handovers[0].time, 3.0, kFrame + 1e-6);
  EXPECT_EQ(handovers[0].isUserTurn, c.isEnemy) << "the enemy's plane opens the player's turn";
  run(kFrame);
  EXPECT_EQ(only<game::AirstrikeBomber>(), nullptr);
  EXPECT_EQ(missiles > 0, c.floors > 0) << "an empty target list fires nothing";
}

INSTANTIATE_TEST_SUITE_P(Planes, PlaneHandOverTest,
                         ::testing::Values(PlaneCase{"Player", false, 3}, PlaneCase{"Enemy", true, 3},
                                           PlaneCase{"NoTargets", false, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(StrikesFixture, AMissileFacesItsFloorArrivesAtItsSpeedAndGoes) {
  platform::World& w = engine->world();
  Node& aim = w.createNode("Aim");
  aim.setPosition({3, 4, 0});
  Node* missile = w.instantiate(scenes::missileTemplate(), {0, 0, 0}, {0, 0, 0}).get();
  missile->get<game::Missile>()->SetTarget(aim.ref());
  EXPECT_NEAR(missile->euler().z, std::atan2(4.0f, 3.0f) * 180.0f / 3.14159265f, 1e-3f);
  const NodeRef ref = missile->ref();
  markStart();
  run(0.5 - kFrame);  // 5 units at 10 a second
  ASSERT_NE(ref.get(), nullptr);
  EXPECT_GT(glm::length(ref->position() - aim.position()), 0.01f);
  run(2 * kFrame);
  EXPECT_EQ(ref.get(), nullptr) << "removed on arrival";
}

TEST_F(StrikesFixture, AMissileWithNoFloorToFlyToIsRemovedAtOnce) {
  Node* missile = engine->world().instantiate(scenes::missileTemplate(), {0, 0, 0}, {0, 0, 0}).get();
  const NodeRef ref = missile->ref();
  missile->get<game::Missile>()->SetTarget({});
  run(kFrame);
  EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace strikes_test

/*
 * Checks the mortar first as a bare launch calculation, then as whole volleys played out in a
 * simulated battle. A volley test places the mortar and its target floors, runs a frame, marks the
 * start, fires, and advances game time before reading ball bodies, floor health and recorded turn
 * hand-overs. Hand-over times count from markStart, so it has to come right before the shot.
 * Launches at 0.5, 1.0 and 1.5 s and the turn passing at 3.5 s decide how long the tests run.
 */
#include "platform/draw/sprite.h"
#include "platform/physics/physics_body.h"
#include "weapons/mortar_box.h"
#include "weapons/mortar_damage.h"
#include "weapons_fixture.h"

#include <cmath>

namespace weapons_test {
namespace {

using game::MortarBox;

TEST(MortarLaunchVelocity, SpeedComesFromTheStraightDistanceAtTheFireAngle) {
  struct Case {
    const char* name;
    Vec3 target;
    bool enemy;
    float vx, vy;
  };
  // v = sqrt(d g / sin 2θ): 10 units level gives 9.90, i.e. (7.00, 7.00).
  const float d13 = std::sqrt(100.0f + 9.0f);  // 3 units higher: the straight distance counts
  // At 45 degrees sin 2θ is 1 and drops out, and sqrt(0.5) is both sine and cosine. With d13 =
  // 10.44 the speed is 10.12 and each component 7.16, far enough from the level 7.00 for the 0.01
  // tolerance to tell straight from horizontal distance.
  const float v13 = std::sqrt(d13 * 9.81f) * std::sqrt(0.5f);
  const Case cases[] = {
      {"level, player", {10, 0, 0}, false, 7.00f, 7.00f},
      {"level, enemy", {-10, 0, 0}, true, -7.00f, 7.00f},
      {"higher target", {10, 3, 0}, false, v13, v13},
      {"lower target", {10, -3, 0}, false, v13, v13},
  };
  for (const Case& c : cases) {
    const platform::Vec2 v = MortarBox::LaunchVelocity({0, 0, 0}, c.target, 45, 9.81f, c.enemy);
    EXPECT_NEAR(v.x, c.vx, 0.01f) << c.name;
    EXPECT_NEAR(v.y, c.vy, 0.01f) << c.name;
  }
  EXPECT_EQ(MortarBox::LaunchVelocity({0, 0, 0}, {10, 0, 0}, 45, 0, false), platform::Vec2(0, 0)) << "no gravity";
}

class MortarBoxTest : public WeaponsFixture {
 protected:
  MortarBox* mortar = nullptr;
  void addMortar(bool enemySide = false) {
    mortar = addFloor<MortarBox>(enemySide, scenes::mortarBoxTemplate(enemySide));
    ASSERT_NE(mortar, nullptr);
  }
  // Game times (from markStart) at which each ball body turned dynamic.
  std::vector<double> watchLaunches(double seconds) {
    // -1 marks a ball not yet launched, so one that never leaves fails the time check. Times are
    // read after each frame, at most about 1/120 s late, well within the 0.03 s tolerance.
    std::vector<double> launched(mortar->ballBodies.size(), -1);
    for (double t = 0; t < seconds; t += kFrame) {
      run(kFrame);
      for (size_t i = 0; i < launched.size(); ++i)
        if (launched[i] < 0 && mortar->ballBodies[i]->type() == platform::BodyType::Dynamic) launched[i] = now();
    }
    return launched;
  }
};

TEST_F(MortarBoxTest, ThreeBallVolleyLeavesEveryHalfSecondAndPassesTheTurnAtThreeAndAHalf) {
  addMortar();
  addFloor(true, targetFloorTemplate());
  run(kFrame);
  ASSERT_EQ(mortar->ballBodies.size(), 3u);
  markStart();
  mortar->FireMethod();
  EXPECT_FALSE(mortar->canFire);
  const auto launched = watchLaunches(4.0);
  // Each ball leaves when its 0.5 s barrel turn ends: at 0.5, 1.0 and 1.5 s.
  for (size_t i = 0; i < launched.size(); ++i) EXPECT_NEAR(launched[i], 0.5 + 0.5 * i, 0.03) << "ball " << i;
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_NEAR(handovers[0].time, 3.5, 0.03);
  EXPECT_FALSE(handovers[0].isUserTurn) << "the player's mortar gives the turn to the enemy";
  EXPECT_TRUE(mortar->canFire);
}

TEST_F(MortarBoxTest, SecondCardDuringTheVolleyOnlyPlaysThePreFireSound) {
  addMortar();
  addFloor(true, targetFloorTemplate());
  run(kFrame);
  markStart();
  mortar->FireMethod();
  run(1.0);
  // Comes 1.0 s into the volley. A restarted volley would hand over at about 4.5 s, still inside
  // the 5.0 s run, so the count below would catch it.
  mortar->FireMethod();
  run(4.0);
  ASSERT_EQ(handovers.size(), 1u) << "no second hand-over";
  EXPECT_NEAR(handovers[0].time, 3.5, 0.03) << "the running volley keeps its rhythm";
}

TEST_F(MortarBoxTest, BallsFallOnTheTopFloorAndEachHurtsOnlyTheFirstFloorItEnters) {
  addMortar();
  auto* bottom = addFloor(true, targetFloorTemplate());
  auto* top = addFloor(true, targetFloorTemplate());
  run(kFrame);
  markStart();
  mortar->FireMethod();
  run(4.5);
  auto* script = mortar->ballBodies[0]->node().get<game::MortarDamage>();
  // The cast drops any fraction of Damage before the multiplication, so the expected loss is three
  // whole-number hits.
  const float expected = 1000 - 3 * static_cast<float>(static_cast<int>(script->Damage));
  EXPECT_FLOAT_EQ(health(top), expected) << "three balls, each one-off on the top floor";
  EXPECT_FLOAT_EQ(health(bottom), 1000) << "a stopped ball hurts no second floor";
  for (auto& body : mortar->ballBodies) {
    EXPECT_EQ(body->type(), platform::BodyType::Static) << "stopped by its hit";
    EXPECT_FALSE(body->node().get<platform::Sprite>()->visible);
  }
}

TEST_F(MortarBoxTest, EnemyMortarFiresLeftAtThePlayersTopFloor) {
  addMortar(true);
  auto* target = addFloor(false, targetFloorTemplate());
  run(kFrame);
  markStart();
  mortar->FireMethod();
  // Stops two frames after the first launch at 0.5 s, while the ball still climbs; later on
  // gravity makes v.y negative.
  run(0.5 + 2 * kFrame);
  const platform::Vec2 v = mortar->ballBodies[0]->velocity();
  EXPECT_LT(v.x, 0) << "the enemy's target lies to its left";
  EXPECT_GT(v.y, 0);
  EXPECT_EQ(mortar->targetPosition, player->lastFloor);
  EXPECT_EQ(mortar->ballBodies[0]->node().tag(), "EnemyBall");
  run(4.0);
  EXPECT_LT(health(target), 1000);
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_TRUE(handovers[0].isUserTurn);
}

TEST_F(MortarBoxTest, WhenTheTopFloorGoesMidVolleyTheNextShotAimsAtTheNewTop) {
  addMortar();
  auto* bottom = addFloor(true, targetFloorTemplate());
  auto* top = addFloor(true, targetFloorTemplate());
  // addFloor fills EnemyFloor and lastFloor but not this list, so the test writes it, bottom floor
  // first, before one is destroyed.
  enemy->floorposition = {bottom->node().localPosition(), top->node().localPosition()};
  run(kFrame);
  markStart();
  mortar->FireMethod();
  run(0.6);  // the first ball flies at the top floor
  ASSERT_EQ(mortar->targetPosition, top->node().ref());
  // Removed at 0.6 s, between the launches at 0.5 and 1.0 s, so the target read at 1.1 s belongs
  // to the second shot.
  enemy->DestroyAndShiftSpecificFloor(top);
  run(0.5);  // the second ball has left
  EXPECT_EQ(mortar->targetPosition, bottom->node().ref());
  run(3.0);
  EXPECT_LT(health(bottom), 1000) << "the later balls fall on the new top";
  ASSERT_EQ(handovers.size(), 1u);
}

TEST_F(MortarBoxTest, AgainstAnEmptyTowerTheVolleyStillEndsAndPassesTheTurn) {
  addMortar();
  run(kFrame);
  markStart();
  mortar->FireMethod();
  run(4.0);
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_NEAR(handovers[0].time, 3.5, 0.03);
  EXPECT_TRUE(mortar->canFire);
}

}  // namespace
}  // namespace weapons_test

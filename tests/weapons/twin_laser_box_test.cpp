/*
 * Plays twin laser firings against towers of three, one and no floors, and checks the simpler
 * spark motion on its own. A firing sends out two projectiles one after the other; the tests find
 * them by searching the world, then follow them through damage pop-ups, floor health and the turn
 * hand-over 2.5 s after the shot. Pop-ups and projectiles are short-lived, so the moment at which
 * each is read matters.
 */
#include "platform/draw/beam_line.h"
#include "weapons/twin_laser.h"
#include "weapons/twin_laser_box.h"
#include "weapons/twin_laser_fire.h"
#include "weapons_fixture.h"

namespace weapons_test {
namespace {

using game::TwinLaserBox;
using game::TwinLaserFire;

class TwinLaserBoxTest : public WeaponsFixture {
 protected:
  TwinLaserBox* box = nullptr;
  void addBox(bool enemySide = false) {
    box = addFloor<TwinLaserBox>(enemySide, scenes::twinLaserBoxTemplate(enemySide));
    ASSERT_NE(box, nullptr);
  }
  // Searches the world anew on each call, so the size tells how many projectiles exist at that
  // moment.
  std::vector<TwinLaserFire*> projectiles() const { return engine->world().findComponents<TwinLaserFire>(); }
};

TEST_F(TwinLaserBoxTest, AFiringDealsThirtyTwiceToEveryFloorAndHandsTheTurnOverOnce) {
  addBox();
  std::vector<game::CommonDetailsBox*> floors;
  for (int i = 0; i < 3; ++i) floors.push_back(addFloor(true, targetFloorTemplate(1000, true)));
  run(kFrame);
  markStart();
  box->FireMethod();
  run(0.35);
  ASSERT_EQ(projectiles().size(), 2u);
  int second = 0;
  for (auto* p : projectiles()) second += p->IsFirst ? 1 : 0;
  EXPECT_EQ(second, 1) << "exactly one of the two is the second";
  run(0.8);  // both have arrived and shocked the tower, one floor every 0.1 s
  // The floors stand at x = 2 and their pop-ups at 3. popupsNear compares x only, so asking at the
  // first floor gathers the pop-ups of the whole tower: 2 shocks × 3 floors = 6.
  EXPECT_EQ(popupsNear(floors[0]->node().position().x + 1),
            std::vector<std::string>(6, "30"))
      << "two shocks of 30 on each of the three floors";
  run(2.0);
  // Both shocks land; what the floor keeps of the first one while its slider still slides
  // is the floor's own rule.
  for (auto* f : floors) EXPECT_LT(health(f), 1000 - 30) << "both shocks landed";
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_NEAR(handovers[0].time, 2.5, 0.05);
  EXPECT_FALSE(handovers[0].isUserTurn);
  EXPECT_TRUE(engine->log().contains("step 2"));
  EXPECT_TRUE(projectiles().empty()) << "both projectiles are gone";
}

TEST_F(TwinLaserBoxTest, AgainstAOneFloorTowerBothBallsGoToThatFloorAndTheBeamHidesBeforeTheShock) {
  addBox(true);
  // Placed at 3.1 instead of the usual first slot at 1.1, so the ball heights checked below can
  // only match by following the floor.
  auto* only = addFloorAt(false, targetFloorTemplate(1000, true), 3.1f);
  run(kFrame);
  box->FireMethod();
  // Two frames are enough for the first projectile but too few for the second, so all[0] is
  // certain to be the first.
  run(2 * kFrame);
  auto all = projectiles();
  ASSERT_EQ(all.size(), 1u);
  TwinLaserFire* first = all[0];
  // Follow the first projectile to its shock: the beam must be hidden before it.
  double hiddenAt = -1;
  while (popupsNear(only->node().position().x - 1).empty() && now() < 2) {
    run(kFrame);
    if (hiddenAt < 0 && !first->lineRenderer->enabled()) hiddenAt = now();
  }
  const double shockAt = now();
  EXPECT_GT(hiddenAt, 0);
  // Both times are sampled once per frame. A beam hidden in the same frame as the shock would give
  // equal values and fail, so it has to be gone at least one frame earlier.
  EXPECT_LT(hiddenAt, shockAt);
  EXPECT_NEAR(first->UpperBall->position().y, 3.1f, 1e-3f);
  EXPECT_NEAR(first->LowerBall->position().y, 3.1f, 1e-3f);
  EXPECT_NEAR(first->node().position().x, -2.0f, 1e-3f);
  EXPECT_TRUE(engine->log().contains("is enemy"));
  run(3.0);
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_TRUE(handovers[0].isUserTurn);
  EXPECT_TRUE(engine->log().contains("Step 1"));
}

TEST_F(TwinLaserBoxTest, AgainstAnEmptyTowerTheProjectilesStillFlyAndTheTurnStillPasses) {
  addBox();
  run(kFrame);
  markStart();
  box->FireMethod();
  run(3.0);
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_NEAR(handovers[0].time, 2.5, 0.05);
  EXPECT_TRUE(projectiles().empty());
}

TEST_F(TwinLaserBoxTest, TheSimplerTwinLaserGlidesForwardWhileItsEndsSpread) {
  NodeRef spark = engine->world().instantiate(scenes::twinLaserSparkTemplate(false), Vec3{1, 2, 0}, Vec3{0, 0, 0});
  auto* motion = spark->get<game::TwinLaser>();
  ASSERT_NE(motion, nullptr);
  // The extra 0.1 s lets the glide finish, so the end positions can be compared with the
  // component's own distances.
  run(motion->moveDuration + 0.1);
  EXPECT_NEAR(spark->position().x, 1 + motion->forwardDistance, 1e-4f);
  EXPECT_NEAR(spark->position().y, 2, 1e-4f);
  EXPECT_NEAR(motion->Pos1->localPosition().y, motion->moveDistance, 1e-4f);
  EXPECT_NEAR(motion->Pos2->localPosition().y, -motion->moveDistance, 1e-4f);
}

}  // namespace
}  // namespace weapons_test

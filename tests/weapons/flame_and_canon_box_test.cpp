/*
 * Follows the flame box and the cannon through a complete firing, polling frame by frame to note
 * when something changes. For the flame box the nozzle direction is compared with the direction to
 * the opposing floors, while the fuel gauge and the hand-over time mark the end of the sweep. For
 * the cannon the body type of the ball shows the launch, and isSequencePlaying guards against a
 * second firing. Floors are added before the first frame is run, and markStart comes right before
 * the firing so that times count from it.
 */
#include "platform/draw/particle_effect.h"
#include "platform/physics/physics_body.h"
#include "platform/ui/ui_image.h"
#include "weapons/canon_box.h"
#include "weapons/flame_box.h"
#include "weapons_fixture.h"

#include <cmath>

namespace weapons_test {
namespace {

using game::CanonBox;
using game::FlameBox;

class FlameBoxTest : public WeaponsFixture {
 protected:
  FlameBox* box = nullptr;
  void addBox(bool enemySide = false) {
    box = addFloor<FlameBox>(enemySide, scenes::flameBoxTemplate(enemySide));
    ASSERT_NE(box, nullptr);
  }
  float fuel() const { return box->FuelImg->fillAmount(); }
  // Reads the direction from the right axis of obj1, in degrees from the positive x axis, which
  // makes it comparable with angleTo.
  float nozzleAngle() const {
    const Vec3 r = box->obj1->right();
    return std::atan2(r.y, r.x) * 57.29578f;
  }
  // Measured from obj1 and not from the box's own node, because that is the point the nozzle turns
  // about.
  float angleTo(const game::CommonDetailsBox* floor) const {
    const Vec3 g = box->obj1->position();
    const Vec3 p = floor->node().position();
    return std::atan2(p.y - g.y, p.x - g.x) * 57.29578f;
  }
};

TEST_F(FlameBoxTest, TheGaugeIsEmptyWhenTheSweepEndsFullTwoSecondsLaterAndTheTurnPassesAtTheEnd) {
  addBox();
  std::vector<game::CommonDetailsBox*> floors;
  for (int i = 0; i < 4; ++i) floors.push_back(addFloor(true, targetFloorTemplate()));
  run(kFrame);
  markStart();
  box->FireMethod();
  double lit = -1, emptyAt = -1;
  // Steps one frame at a time so each event is timed to within a frame; the 5 s limit ends the
  // loop if the turn is not passed.
  while (handovers.empty() && now() < 5) {
    run(kFrame);
    if (lit < 0 && box->DamagePoint->activeSelf()) {
      lit = now();
      // The sweep may already have run for the frame in which the flame was lit.
      EXPECT_NEAR(nozzleAngle(), angleTo(floors.front()), 0.5f) << "aimed at the first floor at once";
    }
    // Needs the gauge to reach exactly 0. If it stopped just above, emptyAt would stay -1 and the
    // comparison with the hand-over time would fail.
    if (emptyAt < 0 && fuel() == 0) emptyAt = now();
  }
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_NEAR(lit, 0, 0.02);
  EXPECT_NEAR(handovers[0].time, 3.0, 0.02);
  EXPECT_NEAR(emptyAt, handovers[0].time, 1e-6) << "empty exactly at the sweep's end";
  EXPECT_NEAR(nozzleAngle(), angleTo(floors.back()), 0.05f) << "the sweep ends on the last floor";
  EXPECT_FALSE(box->DamagePoint->activeSelf()) << "the flame is out";
  EXPECT_FALSE(box->FireParticle->isEmitting());
  // The two runs add up to 2.05 s after the sweep: not yet full at 1.9 s, full by the end.
  run(1.9);
  EXPECT_LT(fuel(), 1);
  run(0.15);
  EXPECT_FLOAT_EQ(fuel(), 1) << "full again 2 s after the sweep";
  // The jet swept over every floor on its way from the first to the last.
  for (size_t i = 0; i < floors.size(); ++i) EXPECT_LT(health(floors[i]), 1000 - 5) << "floor " << i;
  // The box was added first, so index 0 is the flame box itself, and its own flame must not cost
  // it health.
  EXPECT_FLOAT_EQ(health(player->OwnFloor[0].get()), static_cast<float>(box->TotalHealth));
}

TEST_F(FlameBoxTest, AgainstAOneFloorTowerTheFlameStaysOnItForThreeSeconds) {
  addBox(true);
  auto* only = addFloorAt(false, targetFloorTemplate(), 4.1f);
  run(kFrame);
  box->FireMethod();
  // Leaves time for the flame to be lit and aimed before the reference angle is taken.
  run(2 * kFrame);
  const float aim = angleTo(only);
  // With a single floor the first and last targets coincide, so the angle must not drift. The
  // frame count stops short of the sweep's end, as the flame must still be lit in the last pass.
  for (int i = 0; i < 340; ++i) {
    EXPECT_NEAR(nozzleAngle(), aim, 0.05f);
    EXPECT_TRUE(box->DamagePoint->activeSelf());
    run(kFrame);
  }
  EXPECT_EQ(box->DamagePoint->tag(), "EnemyBall");
}

TEST_F(FlameBoxTest, AgainstAnEmptyTowerTheFlameIsNotLitButTheGaugeRefillsAndTheTurnPasses) {
  addBox();
  run(kFrame);
  markStart();
  box->FireMethod();
  bool everLit = false;
  for (double t = 0; t < 3; t += kFrame) {
    run(kFrame);
    // Collected over all frames, so even a flame lit for a single frame is noticed.
    everLit |= box->DamagePoint->activeSelf();
  }
  EXPECT_FALSE(everLit);
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_LT(handovers[0].time, 0.05) << "nothing to sweep: it ends at once";
  EXPECT_FLOAT_EQ(fuel(), 1);
}

class CanonBoxTest : public WeaponsFixture {};

TEST_F(CanonBoxTest, TheFireballIsTaggedAtOnceLeavesAtPointEightAndASecondCallMeanwhileIsIgnored) {
  auto* canon = addFloor<CanonBox>(false, scenes::canonBoxTemplate(false));
  ASSERT_NE(canon, nullptr);
  run(kFrame);
  auto& ball = *canon->fireballRb.get();
  EXPECT_EQ(ball.node().localPosition(), Vec3(7, 0, 0));
  EXPECT_EQ(ball.type(), platform::BodyType::Static);
  markStart();
  canon->FireMovement();
  EXPECT_EQ(ball.node().tag(), "PlayerBall") << "tagged at the start of the sequence";
  double left = -1;
  for (double t = 0; t < 2.2; t += kFrame) {
    run(kFrame);
    // Falls halfway to the launch: if this call restarted the sequence, the ball would leave at
    // about 1.2 s and not at 0.8 s.
    if (now() > 0.4 && now() < 0.45) canon->FireMovement();  // ignored: the sequence runs
    if (left < 0 && ball.type() == platform::BodyType::Dynamic) left = now();
    // Together with the check after the loop this places the end of the sequence between 1.85 s
    // and 2.2 s.
    if (now() < 1.85) {
      EXPECT_TRUE(canon->isSequencePlaying);
    }
  }
  EXPECT_NEAR(left, 0.8, 0.02);
  EXPECT_FALSE(canon->isSequencePlaying);
  EXPECT_TRUE(handovers.empty()) << "the cannon hands no turn over";
  // Launched once: 5 / sqrt(2) on each axis for a body of mass 1, then gravity.
  EXPECT_GT(ball.node().position().x, canon->node().position().x + 1);
  // No frame is run before the next check, so the call itself must put the ball back at its rest
  // position.
  canon->FireMovement();
  EXPECT_EQ(ball.node().localPosition(), Vec3(7, 0, 0)) << "a new firing after the sequence starts over";
}

}  // namespace
}  // namespace weapons_test

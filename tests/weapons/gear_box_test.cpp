/*
 * Fires the gear box and checks the throw, the hand-over and the damage along the flight. A firing
 * first scales the gear for scaleTime, then throws it along FirePosition's right axis; the turn
 * passes on a fixed clock while the gear may still be flying. The box needs about 2 s after
 * creation to ready its gear, so the tests run that long before firing.
 */
#include "platform/draw/sprite.h"
#include "platform/physics/physics_body.h"
#include "weapons/gear_box.h"
#include "weapons/gear_damage.h"
#include "weapons_fixture.h"

#include <cmath>

namespace weapons_test {
namespace {

using game::GearBox;

class GearBoxTest : public WeaponsFixture {
 protected:
  GearBox* box = nullptr;
  void addBox(bool enemySide = false) {
    box = addFloor<GearBox>(enemySide, scenes::gearBoxTemplate(enemySide));
    ASSERT_NE(box, nullptr);
  }
  platform::PhysicsBody& body() { return *box->RbGearObj.get(); }
  // The gear's velocity just after the throw of a firing made now.
  platform::Vec2 throwVelocity() {
    box->FireMethod();
    // The throw comes after the scaling, and two more frames make sure it has happened while the
    // velocity is still fresh.
    run(box->scaleTime + 2 * kFrame);
    return body().velocity();
  }
};

TEST_F(GearBoxTest, EveryThrowIsTheFullImpulseAlongTheLaunchPointsRightAxis) {
  addBox();
  run(2.0);  // readied once after creation
  const Vec3 r = box->FirePosition->right();
  // Length of the axis in the plane, used to make it a unit vector: an axis of (3, 4) has length 5
  // and gives shares of 0.6 and 0.8.
  const float rl = std::hypot(r.x, r.y);
  // An impulse changes velocity by impulse over mass, so a body of mass 2 would leave at 250.
  const float speed = 500 / body().mass();
  const platform::Vec2 first = throwVelocity();
  EXPECT_NEAR(first.x, r.x / rl * speed, 1e-3f);
  EXPECT_NEAR(first.y, r.y / rl * speed, 1e-3f);
  run(6.0);  // the turn passed, the gear came back and was readied again
  EXPECT_FLOAT_EQ(box->fireSpeed, 5) << "the decay of the last throw ran to its end";
  const platform::Vec2 second = throwVelocity();
  EXPECT_NEAR(second.x, first.x, 1e-3f) << "a later throw is not the decayed one";
  EXPECT_NEAR(second.y, first.y, 1e-3f);
}

TEST_F(GearBoxTest, TheTurnPassesThreeSecondsAfterTheCardHitOrMiss) {
  for (bool enemySide : {false, true}) {
    SetUp();
    addBox(enemySide);
    run(2.0);
    markStart();
    box->FireMethod();
    run(3.5);
    ASSERT_EQ(handovers.size(), 1u);
    EXPECT_NEAR(handovers[0].time, 3.0, 0.02);
    // The side that did not fire plays next, so an enemy box hands the turn to the user.
    EXPECT_EQ(handovers[0].isUserTurn, enemySide);
    EXPECT_EQ(box->GearObj->tag(), enemySide ? "EnemyBall" : "PlayerBall");
    TearDown();
  }
}

TEST_F(GearBoxTest, AGearCrossingTwoFloorsHurtsBothAndHidesAfterTheFirst) {
  addBox();
  // Must be set before the box readies its gear and fires; with the floors at the same height, the
  // gear then meets one after the other.
  box->FirePosition->setLocalEuler({0, 0, 0});  // a level throw through both floors
  const float y = box->FirePosition->position().y;
  auto* nearFloor = addFloorAt(true, targetFloorTemplate(), y, 1.5f);
  auto* farFloor = addFloorAt(true, targetFloorTemplate(), y, 3.2f);
  run(2.0);
  box->FireMethod();
  bool hiddenBetween = false;
  for (double t = 0; t < 3.0; t += kFrame) {
    run(kFrame);
    // Has to be seen between the two hits: the near floor hurt, the far one untouched, the picture
    // already gone. Checking after the flight could not tell which hit hid it.
    if (health(nearFloor) < 1000 && health(farFloor) == 1000 && !box->GearImg->visible) hiddenBetween = true;
  }
  const float damage = std::trunc(box->GearObj->get<game::GearDamage>()->Damage);
  EXPECT_FLOAT_EQ(health(nearFloor), 1000 - damage);
  EXPECT_FLOAT_EQ(health(farFloor), 1000 - damage);
  EXPECT_TRUE(hiddenBetween) << "the picture goes at the first hit, the gear flies on";
}

}  // namespace
}  // namespace weapons_test

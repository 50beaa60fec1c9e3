/*
 * Runs the laser box at a fixed 60 frames a second and checks the charge, the sweep, the shutdown
 * and the hand-over. After the charge, StartBeam plays and the beam's end point moves out along x
 * to targetX, with the damage point burning where the beam ends. Afterwards beam and damage point
 * return to their start and the turn passes. Against a tower without floors none of this begins
 * and errors are logged instead.
 */
#include "platform/draw/beam_line.h"
#include "platform/draw/particle_effect.h"
#include "weapons/laser_box.h"
#include "weapons_fixture.h"

#include <cmath>

namespace weapons_test {
namespace {

using game::LaserBox;
// The beam's end advances by frames and not by elapsed time, so the expected times hold for this
// frame length.
constexpr double k60 = 1.0 / 60.0;

class LaserBoxTest : public WeaponsFixture {
 protected:
  LaserBox* laser = nullptr;
  void addLaser(bool enemySide = false) {
    laser = addFloor<LaserBox>(enemySide, scenes::laserBoxTemplate(enemySide));
    ASSERT_NE(laser, nullptr);
  }
  void frame60() { engine->runFor(k60, k60); }
  float gunAngle() const {
    const Vec3 r = laser->obj1->right();
    return std::atan2(r.y, r.x) * 57.29578f;
  }
};

TEST_F(LaserBoxTest, AtSixtyFramesTheBeamIsOnAtOnePointFiveTwoFullThreeSecondsLaterAndTheTurnPassesThen) {
  addLaser();
  addFloor(true, targetFloorTemplate());
  addFloor(true, targetFloorTemplate());
  // These settings remove the wait after the sweep and fix its length, so the measured times
  // depend on the frame count alone.
  laser->stopDelay = 0;
  laser->duration = 1;
  frame60();
  // Point 1 is the beam's moving end; its rest position is kept to check the direction of travel
  // and the return.
  const Vec3 start = laser->laser->getPosition(1);
  markStart();
  laser->FireMethod();
  double beamOn = -1, fullLength = -1;
  bool onlyAlongX = true;
  for (int i = 0; i < 6 * 60; ++i) {
    frame60();
    const Vec3 end = laser->laser->getPosition(1);
    // One frame with a change in y or z turns this false for good.
    onlyAlongX &= end.y == start.y && end.z == start.z;
    if (beamOn < 0 && laser->StartBeam->isPlaying()) beamOn = now();
    // Exact comparison, so the last advance has to land on targetX itself and not merely near it.
    if (fullLength < 0 && end.x == laser->targetX) fullLength = now();
  }
  EXPECT_NEAR(beamOn, 1.52, 0.02);
  EXPECT_NEAR(fullLength - beamOn, 3.0, 0.04) << "the end advances once every three frames";
  ASSERT_EQ(handovers.size(), 1u);
  // The two frames that close the last cycle and the zero wait: three frames.
  EXPECT_NEAR(handovers[0].time, fullLength + 3 * k60, 0.005) << "with stopDelay 0 the turn passes right after";
  EXPECT_FALSE(handovers[0].isUserTurn);
  EXPECT_TRUE(onlyAlongX);
  EXPECT_EQ(laser->laser->getPosition(1), start) << "the beam is back at its start after the shutdown";
  EXPECT_EQ(laser->LaserDamagePoint->tag(), "PlayerBall");
  EXPECT_NEAR(laser->LaserDamagePoint->position().x, laser->obj3->position().x, 1e-4f) << "back at the muzzle";
}

TEST_F(LaserBoxTest, AgainstAOneFloorTowerTheGunHoldsStillDuringTheSweep) {
  addLaser();
  auto* only = addFloorAt(true, targetFloorTemplate(), 3.1f);
  frame60();
  laser->FireMethod();
  // Steps of k60 keep the beam's frame-based progress the same as in the tests that call frame60.
  engine->runFor(1.6, k60);  // past the charge: the sweep runs
  const Vec3 b = laser->node().position();
  const Vec3 p = only->node().position();
  // The aim runs from the box's own node to the floor, and the gun's right axis must match it
  // throughout the 120 frames.
  const float aim = std::atan2(p.y - b.y, p.x - b.x) * 57.29578f;
  for (int i = 0; i < 120; ++i) {
    frame60();
    ASSERT_NEAR(gunAngle(), aim, 0.05f) << "frame " << i;
  }
}

TEST_F(LaserBoxTest, TheTemplateBurnsTheOpposingFloorsAtTheBeamsEnd) {
  addLaser();
  auto* facing = addFloor(true, targetFloorTemplate());
  auto* above = addFloor(true, targetFloorTemplate());
  auto* own = player->OwnFloor[0].get();
  frame60();
  markStart();
  laser->FireMethod();
  engine->runFor(8, k60);
  // Added up over both floors because how the burn divides between them is not fixed, only its
  // total.
  const float lost = (1000 - health(facing)) + (1000 - health(above));
  EXPECT_GT(lost, 20) << "the point burns where the beam ends";
  EXPECT_LT(lost, 120);
  EXPECT_FLOAT_EQ(health(own), static_cast<float>(laser->TotalHealth));
  ASSERT_EQ(handovers.size(), 1u);
}

TEST_F(LaserBoxTest, AgainstAnEmptyTowerNothingFiresAndTheTurnDoesNotPass) {
  addLaser(true);
  frame60();
  // The box stands on the enemy side and the player's tower has no floor, so there is nothing to
  // aim at.
  laser->FireMethod();
  engine->runFor(8, k60);
  EXPECT_TRUE(engine->log().contains("No objects available in the list.", platform::LogLevel::Error));
  EXPECT_TRUE(engine->log().contains("FirstFloor array should have at least two elements.", platform::LogLevel::Error));
  // Unlike the flame box, which passes the turn at once when it finds no floor, the laser box
  // hands nothing over here.
  EXPECT_TRUE(handovers.empty());
  EXPECT_FALSE(laser->StartBeam->isPlaying());
}

}  // namespace
}  // namespace weapons_test

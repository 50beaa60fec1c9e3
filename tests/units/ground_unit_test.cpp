/*
 * Sends robots, tesla coils and laser tanks through their lives in a simulated world and checks
 * where they stop, when they aim and shoot, what hurts them and how often their end passes the
 * turn. A test spawns a unit from its side ground, advances game time with run, then reads the
 * node itself or the times of captured log lines. Those times count from markStart, which
 * therefore comes before the spawn or hit being timed. A unit can vanish while time runs, so tests
 * that outlive one hold a Ref and ask it again.
 */
#include "platform/physics/physics_body.h"
#include "units/laser_tank.h"
#include "units/laser_tank_bullet.h"
#include "units/robot_bullet.h"
#include "units/robots.h"
#include "units/tesla_bullet.h"
#include "units/tesla_coils.h"
#include "units_fixture.h"

#include <algorithm>
#include <cmath>

namespace units_test {
namespace {

using platform::Ref;

struct SideCase {
  Kind kind;
  bool enemy;
};

class GroundUnitTest : public UnitsFixture {
 protected:
  // A tall target on the opposing side so that every shot has a floor to aim at.
  void opposingFloors(bool enemySide, int count = 3) {
    // The flag names the shooter's side, so the floors go to the other one: opposingFloors(true)
    // builds on the player's side. The health of 100000 keeps them standing through all the shots
    // of a test.
    for (int i = 0; i < count; ++i) addFloor(!enemySide, targetFloorTemplate(100000));
  }
};

TEST_F(GroundUnitTest, EveryUnitDrivesToItsStoppingPointAndTheEnemysTurnAround) {
  const SideCase cases[] = {{Kind::Robot, false}, {Kind::Robot, true}, {Kind::Tesla, false},
                            {Kind::Tesla, true},  {Kind::Laser, false}, {Kind::Laser, true}};
  std::vector<Ref<GroundUnit>> sent;
  for (const SideCase& c : cases) {
    // Robots draw their stopping points from a range, so four go out per side; the other kinds
    // have one fixed point and need a single copy. That makes 12 units in all.
    for (int copy = 0; copy < (c.kind == Kind::Robot ? 4 : 1); ++copy) {
      GroundUnit* u = spawn(c.kind, c.enemy);
      ASSERT_NE(u, nullptr) << kindName(c.kind);
      // No frame has run since the spawn, so the side, the tag and the position checked here must
      // come from the spawning call itself.
      EXPECT_EQ(u->IsEnemy, c.enemy) << "set before the first frame";
      EXPECT_EQ(u->node().tag(), c.enemy ? "EnemyObj" : "PlayerObj");
      EXPECT_EQ(u->node().position(), ground(c.enemy).node().position()) << "created at its side ground";
      sent.push_back(u->ref<GroundUnit>());
    }
  }
  run(3.6);
  std::vector<float> robotStops;
  for (const auto& ref : sent) {
    GroundUnit* u = ref.get();
    ASSERT_NE(u, nullptr);
    const float x = u->node().position().x;
    // Multiplying by the side mirrors the enemy's half onto the player's, so one range serves
    // both: a player's robot at -1.3 and an enemy's at 1.3 both give 1.3.
    const float side = u->IsEnemy ? 1.0f : -1.0f;
    if (dynamic_cast<game::Robots*>(u)) {
      EXPECT_GE(side * x, 1.1f);
      EXPECT_LE(side * x, 1.5f);
      robotStops.push_back(x);
    } else {
      EXPECT_FLOAT_EQ(x, side) << "tesla coils and laser tanks stop at exactly 1";
    }
    // The enemy's units face left: turned half about the vertical axis.
    EXPECT_NEAR(std::abs(u->node().euler().y), u->IsEnemy ? 180.0f : 0.0f, 0.01f);
  }
  std::sort(robotStops.begin(), robotStops.end());
  EXPECT_NE(robotStops.front(), robotStops.back()) << "each robot draws its own point";
}

// One unit's expected timing. Gaps are counted from the first aim, so {1, 1, 1, 1, 2, 1} means
// aims at 0, 1, 2, 3, 4, 6 and 7 seconds after it.
struct RhythmCase {
  Kind kind;
  bool enemy;
  std::vector<double> aimGaps;  // between successive aims
  double shotDelay;             // from an aim to its projectile
};

class RhythmTest : public GroundUnitTest, public ::testing::WithParamInterface<RhythmCase> {};

TEST_P(RhythmTest, AimsInBurstsAndFiresAfterItsAim) {
  const RhythmCase& c = GetParam();
  opposingFloors(c.enemy);
  markStart();
  GroundUnit* u = spawn(c.kind, c.enemy);
  u->healthDecreaseRate = 0;  // lives as long as the test needs
  run(16.0);
  const auto aims = timesOf("Rotating towards target at: ");
  const auto shots = timesOf("Fired projectile towards direction: ");
  // n gaps need n + 1 aims; stopping here keeps the loop below from reading past the end.
  ASSERT_GE(aims.size(), c.aimGaps.size() + 1);
  for (size_t i = 0; i < c.aimGaps.size(); ++i)
    EXPECT_NEAR(aims[i + 1] - aims[i], c.aimGaps[i], 0.02) << kindName(c.kind) << " gap " << i;
  ASSERT_GE(shots.size(), 2u);
  // Shot i can be paired with aim i because every delay is shorter than the gap to the next aim:
  // even the longest, 1.0 s, falls inside a gap of 2 s.
  for (size_t i = 0; i < 2; ++i) EXPECT_NEAR(shots[i] - aims[i], c.shotDelay, 0.03) << kindName(c.kind);
}

// Robot and laser tank: five aims a second apart, the next burst two seconds after the
// fifth. Tesla coil: one aim a burst, every two seconds. Shots leave 0.18 + 0.1 seconds
// after the robot's aim, 0.5 + 0.5 after the player's tesla coil's (0 + 0.5 for the
// enemy's), 0.5 after the laser tank's.
INSTANTIATE_TEST_SUITE_P(Units, RhythmTest,
                         ::testing::Values(RhythmCase{Kind::Robot, false, {1, 1, 1, 1, 2, 1}, 0.28},
                                           RhythmCase{Kind::Robot, true, {1, 1, 1, 1, 2, 1}, 0.28},
                                           RhythmCase{Kind::Laser, false, {1, 1, 1, 1, 2, 1}, 0.5},
                                           RhythmCase{Kind::Tesla, false, {2, 2, 2}, 1.0},
                                           RhythmCase{Kind::Tesla, true, {2, 2, 2}, 0.5}));

struct LifeCase {
  Kind kind;
  double life;  // of the decay alone, before the 0.25 s removal delay
};

TEST_F(GroundUnitTest, UnhitUnitsLiveByTheirDecayAndHandTheTurnToTheOtherSide) {
  const LifeCase cases[] = {{Kind::Robot, 100}, {Kind::Tesla, 10}, {Kind::Laser, 10}};
  for (const LifeCase& c : cases) {
    for (bool enemy : {false, true}) {
      // The handovers of earlier passes would otherwise add up and break the count of one per
      // unit.
      handovers.clear();
      markStart();
      auto unit = spawn(c.kind, enemy)->ref<GroundUnit>();
      // A unit that outlasts the limit gives -1, which fails the comparison below just as a wrong
      // time would.
      const double gone = runUntilGone(unit, c.life + 2);
      EXPECT_NEAR(gone, c.life + 0.25, 0.05) << kindName(c.kind);
      ASSERT_EQ(handovers.size(), 1u) << kindName(c.kind);
      EXPECT_EQ(handovers[0].isUserTurn, enemy) << "an enemy unit's removal opens the player's turn";
    }
  }
}

TEST_F(GroundUnitTest, LaserTankGoesHalfASecondAfterALethalHitAndAQuarterAfterDecay) {
  struct Case {
    Kind kind;
    bool byHit;
    double removal;
  };
  const Case cases[] = {{Kind::Laser, true, 0.5}, {Kind::Laser, false, 0.25}, {Kind::Robot, true, 0.25},
                        {Kind::Tesla, true, 0.25}};
  for (const Case& c : cases) {
    GroundUnit* u = spawn(c.kind, true);
    run(0.5);
    auto unit = u->ref<GroundUnit>();
    markStart();
    if (c.byHit) {
      // A hero hit takes 10, so 5 health makes this one lethal.
      u->currentHealth = 5;
      heroBall("ArcherBall", u->node().position());
    } else {
      // So little health is left that the ordinary decay uses it up almost at once, and the time
      // measured is practically the removal delay alone.
      u->currentHealth = 0.001f;
    }
    const double gone = runUntilGone(unit, 2);
    EXPECT_NEAR(gone, c.removal, 0.04) << kindName(c.kind) << (c.byHit ? " hit" : " decay");
    clearFloors();
  }
}

TEST_F(GroundUnitTest, TheTurnPassesOnceHoweverTheUnitDies) {
  struct Case {
    const char* name;
    int ballsAtOnce;      // lethal hero hits landing in the same physics step
    bool decayFirst;      // health runs out by decay, then a hit lands during the removal delay
  };
  const Case cases[] = {{"one lethal hit", 1, false}, {"three lethal hits at once", 3, false},
                        {"decay, then a hit", 1, true}};
  for (const Case& c : cases) {
    handovers.clear();
    GroundUnit* u = spawn(Kind::Robot, true);
    run(0.5);
    auto unit = u->ref<GroundUnit>();
    // Ten health is exactly one hero hit, so with three balls the second and third strike a unit
    // that is already dying.
    u->currentHealth = c.decayFirst ? 0.001f : 10;
    // A tenth of a second is enough for the decay to finish but shorter than the 0.25 s removal
    // delay, so the unit is still there to be hit.
    if (c.decayFirst) run(0.1);
    for (int i = 0; i < c.ballsAtOnce; ++i)
      heroBall(i % 2 ? "WizardBall" : "ArcherBall", u->node().position() + Vec3(0.05f * i, 0, 0));
    EXPECT_GT(runUntilGone(unit, 2), 0) << c.name;
    // The extra second gives a late second handover time to show up before the count.
    run(1.0);
    EXPECT_EQ(handovers.size(), 1u) << c.name;
    clearFloors();
  }
}

TEST_F(GroundUnitTest, OnlyHeroProjectilesHurtAUnitTenEach) {
  GroundUnit* u = spawn(Kind::Robot, false);
  // With the decay off, health changes by hits alone and can be compared exactly.
  u->healthDecreaseRate = 0;
  run(0.5);
  for (const char* tag : {"PlayerBall", "EnemyBall", "Untagged"}) heroBall(tag, u->node().position());
  run(0.1);
  EXPECT_FLOAT_EQ(u->currentHealth, 100);
  heroBall("WizardBall", u->node().position());
  run(0.1);
  EXPECT_FLOAT_EQ(u->currentHealth, 90);
  heroBall("ArcherBall", u->node().position());
  run(0.1);
  EXPECT_FLOAT_EQ(u->currentHealth, 80) << "the tag alone decides, not which hero fired";
  EXPECT_EQ(loggedCount("This is Wizard Ball"), 1);
  EXPECT_EQ(loggedCount("This is Archer Ball"), 1);
}

TEST_F(GroundUnitTest, WithoutAnOpposingFloorTheEnemysTeslaCoilGivesUpForGood) {
  struct Case {
    Kind kind;
    bool enemy;
    bool firesAgain;
  };
  const Case cases[] = {{Kind::Tesla, true, false}, {Kind::Tesla, false, true}, {Kind::Robot, true, true},
                        {Kind::Laser, false, true}};
  for (const Case& c : cases) {
    // The counts below cover one case only, so lines of the previous unit must go first.
    engine->log().clearCapture();
    markStart();
    GroundUnit* u = spawn(c.kind, c.enemy);
    u->healthDecreaseRate = 0;
    run(8.0);
    const int missed = loggedCount("No random target found!");
    if (c.firesAgain)
      EXPECT_GE(missed, 2) << kindName(c.kind) << ": one error line a shot, in the same rhythm";
    else
      EXPECT_EQ(missed, 0) << "the enemy's coil ends its routine without a word";
    addFloor(!c.enemy, targetFloorTemplate(100000));
    run(3.0);
    // The capture spans all 11 seconds of the case: the enemy's coil must not have logged a single
    // aim, while the others must have found the new floor.
    EXPECT_EQ(loggedCount("Rotating towards target at: ") > 0, c.firesAgain) << kindName(c.kind);
    engine->world().destroy(u->node());
    clearFloors();
  }
}

TEST_F(GroundUnitTest, ARemovedUnitCreatesNoProjectileForShotsItWasAimingOrCharging) {
  opposingFloors(false, 1);
  for (Kind kind : {Kind::Robot, Kind::Tesla}) {
    engine->log().clearCapture();
    markStart();
    GroundUnit* u = spawn(kind, false);
    u->healthDecreaseRate = 0;
    // Stop just after the first aim: the robot's shot is 0.28 s away, the coil's 1 s.
    while (loggedCount("Rotating towards target at: ") == 0 && now() < 6) run(kFrame);
    // Confirms the premise: the unit is removed between its aim and its shot. A shot already fired
    // would make the checks below meaningless.
    ASSERT_EQ(loggedCount("Fired projectile"), 0);
    engine->world().destroy(u->node());
    // Two seconds outlast both pending delays, 0.28 s and 1 s, so a shot that survived its unit
    // would have appeared by now.
    run(2.0);
    EXPECT_EQ(loggedCount("Fired projectile"), 0) << kindName(kind);
    // The log shows only what was announced; searching the world also finds a bullet created
    // without a line.
    EXPECT_TRUE(engine->world().findComponents<game::RobotBullet>().empty());
    EXPECT_TRUE(engine->world().findComponents<game::TeslaBullet>().empty());
  }
}

TEST_F(GroundUnitTest, ABulletStopsAtTheFirstFloorItHitsHurtsOnlyItAndGoes) {
  struct Case {
    const char* name;
    platform::Template bullet;
    float damage;
  };
  const Case cases[] = {{"robot", scenes::robotBulletTemplate(false), scenes::tuning::units::kRobotBulletDamage},
                        {"tesla", scenes::teslaBulletTemplate(false), scenes::tuning::units::kTeslaBulletDamage},
                        {"laser", scenes::laserTankBulletTemplate(false), scenes::tuning::units::kLaserBulletDamage}};
  for (const Case& c : cases) {
    clearFloors();
    auto* lower = addFloorAt(true, targetFloorTemplate(1000), 1.1f);
    auto* upper = addFloorAt(true, targetFloorTemplate(1000), 2.1f);
    run(kFrame);
    // Flying level at the joint of the two floors: it touches both in the same step.
    Node* b = engine->world().instantiate(c.bullet, {0, 1.6f, 0}, {0, 0, 0}).get();
    b->setTag("PlayerBall");
    b->get<platform::PhysicsBody>()->setVelocity({5, 0});
    auto bullet = b->ref();
    // About 0.17 s after the hit the bullet is still inside its 0.25 s removal delay, so its zero
    // velocity can be read.
    run(0.4);  // it reaches the floors after about 0.23 s
    ASSERT_NE(bullet.get(), nullptr) << c.name;
    EXPECT_EQ(bullet->get<platform::PhysicsBody>()->velocity(), platform::Vec2(0, 0)) << c.name;
    run(0.6);  // the health sliders take half a second to show a hit
    EXPECT_EQ(bullet.get(), nullptr) << c.name << ": gone 0.25 s after its hit";
    // Either floor may be the one hit, so the losses are added. Damage to both would give twice
    // the bullet's damage and fail.
    const float lost = (1000 - health(lower)) + (1000 - health(upper));
    EXPECT_FLOAT_EQ(lost, c.damage) << c.name << ": one floor takes the bullet's damage";
  }
}

TEST_F(GroundUnitTest, AUnitThatGoesWithItsSceneHandsNothingOver) {
  spawn(Kind::Laser, false);
  spawn(Kind::Robot, true);
  // One second in, both units still have health, so a handover could come only from the scene's
  // teardown.
  run(1.0);
  engine->world().destroyScene();
  EXPECT_TRUE(handovers.empty());
}

}  // namespace
}  // namespace units_test

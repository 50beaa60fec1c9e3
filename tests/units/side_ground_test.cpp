/*
 * Calls the spawn methods of both side grounds and checks what appears: one unit of the right
 * kind, tagged and flagged for its side within the same call, and a drone hive that drives to its
 * stop and stays. Units are left in the world between cases, so the checks compare counts or take
 * the latest find.
 */
#include "units/drone_hive.h"
#include "units/laser_tank.h"
#include "units/robots.h"
#include "units/tesla_coils.h"
#include "units_fixture.h"

#include <cmath>

namespace units_test {
namespace {

class SideGroundTest : public UnitsFixture {};

TEST_F(SideGroundTest, EachSpawnSendsOneUnitOfItsKindAtOnceTaggedForTheSide) {
  EXPECT_EQ(game::PlayerSideGround::Instance.get(), playerGround) << "registered at the start step";
  EXPECT_EQ(game::EnemySideGround::Instance.get(), enemyGround);
  struct Case {
    Kind kind;
    bool enemy;
  };
  for (const Case c : {Case{Kind::Robot, false}, Case{Kind::Robot, true}, Case{Kind::Tesla, false},
                       Case{Kind::Tesla, true}, Case{Kind::Laser, false}, Case{Kind::Laser, true}}) {
    // Units of earlier cases are still in the world, so only the difference counts.
    const size_t before = units().size();
    GroundUnit* u = spawn(c.kind, c.enemy);
    ASSERT_NE(u, nullptr) << kindName(c.kind);
    EXPECT_EQ(units().size(), before + 1) << "exactly one, in the same frame";
    const bool rightKind = c.kind == Kind::Robot   ? dynamic_cast<game::Robots*>(u) != nullptr
                           : c.kind == Kind::Tesla ? dynamic_cast<game::TeslaCoils*>(u) != nullptr
                                                   : dynamic_cast<game::LaserTank*>(u) != nullptr;
    EXPECT_TRUE(rightKind) << kindName(c.kind);
    EXPECT_EQ(u->node().tag(), c.enemy ? "EnemyObj" : "PlayerObj");
    EXPECT_EQ(u->IsEnemy, c.enemy);
    EXPECT_EQ(u->node().euler(), Vec3(0, 0, 0)) << "created with no rotation; the enemy's turn themselves later";
  }
  // BotSpawn holds its robot's 0.25 seconds and makes no second one.
  const size_t robots = engine->world().findComponents<game::Robots>().size();
  run(1.0);
  EXPECT_EQ(engine->world().findComponents<game::Robots>().size(), robots);
}

TEST_F(SideGroundTest, ADroneHiveDrivesToItsSideOfTheCentreWithItsWheelsTurningAndStays) {
  struct Case {
    bool enemy;
    float stopX;
    // A tenth of a second is a fifth of the 0.5 s turn, 72 degrees. The player's wheels turn the
    // negative way, and -72 reads as 288.
    float wheelZAfterATenth;  // world Euler z of a wheel 0.1 s into its 0.5 s full turn
  };
  for (const Case c : {Case{false, -1, 288}, Case{true, 1, 72}}) {
    ground(c.enemy).SpawnDroneHive();
    auto hives = engine->world().findComponents<game::DroneHive>();
    // In the second pass the player's hive is still there, so the last one found is taken as the
    // new one.
    game::DroneHive* hive = hives.back();
    EXPECT_EQ(hive->IsEnemy, c.enemy);
    EXPECT_EQ(hive->node().tag(), c.enemy ? "EnemyObj" : "PlayerObj");
    run(kFrame);   // its first frame starts the drive
    run(0.1);
    EXPECT_NEAR(hive->Wheel1->euler().z, c.wheelZAfterATenth, 8.0f) << (c.enemy ? "enemy" : "player");
    run(3.5);
    EXPECT_FLOAT_EQ(hive->node().position().x, c.stopX);
    // Arrival alone does not prove the wheels stopped; an equal angle a second later does.
    const float z = hive->Wheel1->euler().z;
    run(1.0);
    EXPECT_FLOAT_EQ(hive->Wheel1->euler().z, z) << "the wheels stop on arrival";
    EXPECT_FLOAT_EQ(hive->node().position().x, c.stopX) << "and the hive stays";
  }
  EXPECT_TRUE(handovers.empty()) << "a drone hive never hands the turn over";
}

}  // namespace
}  // namespace units_test

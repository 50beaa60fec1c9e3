#include "towers/damage_common_script.h"
#include "weapons/missile_box.h"
#include "weapons_fixture.h"

#include <cmath>

namespace weapons_test {
namespace {

using game::MissileBox;

class MissileBoxTest : public WeaponsFixture {
 protected:
  MissileBox* box = nullptr;
  void addBox(bool enemySide = false) {
    box = addFloor<MissileBox>(enemySide, scenes::missileBoxTemplate(enemySide));
    ASSERT_NE(box, nullptr);
  }
  Node* missile(size_t i) { return box->MissileNodes[i].get(); }
};

TEST_F(MissileBoxTest, FourLaunchesTheTurnPassesAtOnePointOneWhileMissilesFly) {
  addBox();
  addFloor(true, targetFloorTemplate());
  addFloor(true, targetFloorTemplate());
  run(kFrame);
  ASSERT_EQ(box->MissileNodes.size(), 4u);
  box->speed = 3;  // slow enough that every flight outlasts the launches
  markStart();
  box->FireMethod();
  // A missile leaves (takes its side tag) 0.1 s after its launch call at 0.15 x i.
  std::vector<double> left(4, -1);
  bool stillFlyingAtHandOver = false;
  for (double t = 0; t < 1.5; t += kFrame) {
    run(kFrame);
    for (size_t i = 0; i < 4; ++i)
      if (left[i] < 0 && missile(i)->tag() == "PlayerBall") left[i] = now();
    if (handovers.size() == 1 && !stillFlyingAtHandOver)
      for (size_t i = 0; i < 4; ++i)
        stillFlyingAtHandOver |= std::abs(missile(i)->position().x - box->obj1->position().x) > 0.2f;
  }
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(left[i], 0.15 * i + 0.1, 0.03) << "missile " << i;
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_NEAR(handovers[0].time, 1.1, 0.05);  // five waits, each may end a frame late
  EXPECT_FALSE(handovers[0].isUserTurn);
  EXPECT_TRUE(stillFlyingAtHandOver) << "the hand-over does not wait for the missiles";
}

TEST_F(MissileBoxTest, AMissileCrossingTwoFloorsHurtsBothAndReturnsToTheLauncher) {
  // The launcher sits right under the enemy's tower, so the way to the top floor crosses
  // the bottom one.
  addBox();
  box->node().setPosition({2, -1.0f, 0});
  box->targetSwitchInterval = 100;  // one target for the whole flight
  auto* bottom = addFloor(true, targetFloorTemplate());
  auto* top = addFloor(true, targetFloorTemplate());
  box->MissileNodes.resize(1);
  run(kFrame);
  box->FireMethod();
  box->target = top->node().ref();  // the launch's own random pick, overridden
  const float damage = box->MissileNodes[0]->get<game::DamageCommonScript>()->Damage;
  run(2.0);
  EXPECT_FLOAT_EQ(health(bottom), 1000 - std::trunc(damage)) << "crossed on the way";
  EXPECT_FLOAT_EQ(health(top), 1000 - std::trunc(damage)) << "reached";
  const Vec3 rest = box->obj1->position();
  EXPECT_NEAR(missile(0)->position().x, rest.x, 1e-4f);
  EXPECT_NEAR(missile(0)->position().y, rest.y, 1e-4f);
}

TEST_F(MissileBoxTest, EveryTargetChoiceOnAOneFloorTowerIsThatFloorAndTheEnemyLogsIt) {
  addBox(true);
  auto* only = addFloor(false, targetFloorTemplate());
  run(kFrame);
  for (int i = 0; i < 10; ++i) {
    box->SetNewTarget();
    EXPECT_EQ(box->target, only->node().ref());
  }
  EXPECT_EQ(engine->log().count("Random Enemy : = 0"), 10);
}

TEST_F(MissileBoxTest, AMissileWhoseTargetIsGoneTurnsToAFloorThatIsLeft) {
  addBox();
  box->targetSwitchInterval = 100;  // no timed change: only the loss of the target retargets
  auto* doomed = addFloor(true, targetFloorTemplate());
  auto* left = addFloor(true, targetFloorTemplate());
  box->MissileNodes.resize(1);
  box->speed = 1;  // still far from either floor when its target goes
  run(kFrame);
  box->FireMethod();
  run(0.2);
  box->target = doomed->node().ref();
  enemy->EnemyFloor.erase(enemy->EnemyFloor.begin());
  engine->world().destroy(doomed->node());
  run(2 * kFrame);
  EXPECT_EQ(box->target, left->node().ref());
  EXPECT_GT(std::abs(missile(0)->position().x - box->obj1->position().x), 0.05f) << "still flying, not home";
}

TEST_F(MissileBoxTest, AgainstAnEmptyTowerMissilesComeHomeAndTheTurnStillPasses) {
  addBox();
  auto* last = addFloor(true, targetFloorTemplate());
  run(kFrame);
  markStart();
  box->FireMethod();
  run(0.3);
  // The tower empties while missiles fly.
  enemy->EnemyFloor.clear();
  enemy->lastFloor = {};
  engine->world().destroy(last->node());
  run(2.0);
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_NEAR(handovers[0].time, 1.1, 0.05);  // five waits, each may end a frame late
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(missile(i)->position().x, box->obj1->position().x, 1e-4f) << i;
  EXPECT_FALSE(box->target.alive());
}

}  // namespace
}  // namespace weapons_test

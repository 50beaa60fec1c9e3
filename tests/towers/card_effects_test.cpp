/*
 * Plays cards by number on small towers and checks what each sets off: a floor firing or being
 * added, a robot, a plane, a drone, a heal or a shock wave, and then the turn passing once. Log
 * lines serve as the evidence of hand-overs, so the exact texts matter. The special cards use bare
 * templates with just the components the test needs. A second group drives the combined health bar
 * with chosen frame lengths and checks its fills and avatar positions.
 */
#include "tower_fixture.h"

#include "scenes/contact_layers.h"
#include "strikes/airstrike_bomber.h"
#include "strikes/drone_script.h"
#include "strikes/heal_drone.h"
#include "strikes/missile.h"
#include "match/turn_hand_over.h"
#include "units/player_side_ground.h"
#include "units/robots.h"

namespace towers_test {
namespace {

// Two floors carry number 4, so this tells the first match from all matches: index 1 fires and
// index 2 does not. The log line belongs to the path that adds a floor and must not appear.
TEST_F(TowerFixture, BoxCardFiresOnlyTheLowestMatchingFloor) {
  buildPlayer("244");
  player->AttackFromPlayer(4);
  EXPECT_EQ(box(player->OwnFloor[0]).fired, 0);
  EXPECT_EQ(box(player->OwnFloor[1]).fired, 1);
  EXPECT_EQ(box(player->OwnFloor[2]).fired, 0);
  EXPECT_EQ(player->OwnFloor.size(), 3u);
  EXPECT_EQ(logCount("chekc floor"), 0);
}

TEST_F(TowerFixture, BoxCardWithoutThatFloorAddsItAndHandsOver) {
  buildPlayer("12");
  buildEnemy("1");
  player->AttackFromPlayer(5);
  EXPECT_EQ(logCount("chekc floor"), 1);
  ASSERT_EQ(player->OwnFloor.size(), 3u);
  EXPECT_EQ(player->OwnFloor.back()->BoxNumber, 5);
  // Played again while it still grows in: it is already there to fire.
  player->AttackFromPlayer(5);
  // The second play must find the floor added a moment ago, although no frame has run since,
  // instead of adding another.
  EXPECT_EQ(box(player->OwnFloor.back()).fired, 1);
  run(1.1);
  EXPECT_EQ(logCount("check enemy Dire"), 1);

  enemy->AttackFromEnemy(5);
  // Still 1, the count from the player's card above, after the enemy has added its floor.
  EXPECT_EQ(logCount("chekc floor"), 1) << "the enemy's side does not log it";
  EXPECT_EQ(enemy->EnemyFloor.back()->BoxNumber, 5);
}

TEST_F(TowerFixture, UnknownCardsChangeNothingAndHandNothingOver) {
  buildPlayer("1");
  buildEnemy("1");
  // Numbers next to and far outside the valid range, with zero and a negative one, played on both
  // sides.
  for (int id : {14, 0, -3, 100}) {
    player->AttackFromPlayer(id);
    enemy->AttackFromEnemy(id);
  }
  run(2.0);
  EXPECT_EQ(player->OwnFloor.size(), 1u);
  EXPECT_EQ(enemy->EnemyFloor.size(), 1u);
  // One text is logged when the turn passes to the enemy, the other when it passes to the player.
  // The sum is zero only if neither was.
  EXPECT_EQ(logCount("check enemy Dire") + logCount("player card enable"), 0);
}

// Ground units and air strikes go to the own side's spawners and managers.
class SpecialCardTest : public TowerFixture {
 protected:
  // Replaces the real unit templates with minimal ones, so that each test sees the unit's own
  // script at work. The missile damage of 12 is what the salvo test relies on when it expects at
  // most 100 - 12 = 88.
  void SetUp() override {
    TowerFixture::SetUp();
    Node& ground = engine.world().createNode("PlayerGround");
    ground.setPosition({-4, 0.3f, 0});
    auto& g = ground.add<game::PlayerSideGround>();
    g.Robots = {"Robot", [](Node& n) { n.add<game::Robots>(); }};
    player->playerSideGround = g.ref<game::PlayerSideGround>();
    airStrikes->PlaneTemplate = {"Plane", [](Node& n) {
      n.add<game::AirstrikeBomber>().missileTemplate = {"Missile", [](Node& m) {
        m.add<game::Missile>().Damage = 12;
        m.add<platform::BoxCollider>(platform::Vec2{0.3f, 0.1f}, true).setFilter(game::contact::kShotFilter);
      }};
    }};
    airStrikes->DroneTemplate = {"Drone", [](Node& n) { n.add<game::DroneScript>(); }};
    airStrikes->HealDroneTemplate = {"Healer", [](Node& n) { n.add<game::HealDrone>(); }};
    buildPlayer("12");
    buildEnemy("123");
  }
};

TEST_F(SpecialCardTest, RobotCardSendsOneRobotTaggedForTheSide) {
  player->AttackFromPlayer(7);
  auto robots = engine.world().findAllWithTag("PlayerObj");
  ASSERT_EQ(robots.size(), 1u);
  // Compared exactly, which works because no frame has run in which the robot could walk.
  EXPECT_EQ(robots[0]->position(), Vec3(-4, 0.3f, 0));
  EXPECT_FALSE(robots[0]->get<game::Robots>()->IsEnemy);
}

// The waits bracket the three seconds: one frame plus 2.9 s is still too early, and 0.2 s more is
// past it. The plane must be gone by then as well.
TEST_F(SpecialCardTest, BomberSharesTheTargetListAndHandsOverAfterThreeSeconds) {
  player->AttackFromPlayer(11);
  step();
  auto* plane = engine.world().findComponent<game::AirstrikeBomber>();
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->targets.get(), &airStrikes->TargetEnemyFloor) << "the list itself, not a copy";
  run(2.9);
  EXPECT_EQ(logCount("check enemy Dire"), 0);
  run(0.2);
  EXPECT_EQ(logCount("check enemy Dire"), 1);
  EXPECT_EQ(engine.world().findComponent<game::AirstrikeBomber>(), nullptr);
}

TEST_F(SpecialCardTest, BomberSalvoAimsAtTheFloorsInTurnAndWraps) {
  // Node addresses in tower order, so that a missile's target can be turned into a floor index. A
  // target outside the tower would give 3 and fail the comparison.
  std::vector<Node*> floors;
  for (const auto& f : enemy->EnemyFloor) floors.push_back(&f->node());
  player->AttackFromPlayer(11);
  std::vector<int> aims;
  // By reference, not by address: a new missile may take the memory of one that is gone.
  std::vector<platform::Ref<game::Missile>> seen;
  // Looks after each single frame, since a missile can be launched and gone again within the whole
  // stretch.
  for (int frame = 0; frame < 120; ++frame) {
    step();
    for (auto* m : engine.world().findComponents<game::Missile>()) {
      const auto r = m->ref<game::Missile>();
      if (std::find(seen.begin(), seen.end(), r) != seen.end()) continue;
      seen.push_back(r);
      EXPECT_EQ(m->node().tag(), "PlayerBall");
      aims.push_back(static_cast<int>(std::find(floors.begin(), floors.end(), m->target.get()) - floors.begin()));
    }
  }
  // Five missiles on three floors: the aim goes 0, 1, 2 and starts again at 0, 1.
  EXPECT_EQ(aims, (std::vector<int>{0, 1, 2, 0, 1}));
  run(1.0);
  // Two hits close together on one floor lose the part of the first that the slider had
  // not shown yet, so only "every floor took a hit" is certain.
  for (const auto& f : enemy->EnemyFloor) EXPECT_LE(health(f), 88.0f);
  EXPECT_TRUE(engine.world().findComponents<game::Missile>().empty()) << "removed on arrival";
}

TEST_F(SpecialCardTest, HealDroneGoesToTheWeakestOwnFloor) {
  setHealth(player->OwnFloor[1], 40);
  player->AttackFromPlayer(13);
  // Checked right after the card is played, because the target is chosen at launch and not on
  // arrival.
  EXPECT_EQ(airStrikes->Minvalue.get(), &player->OwnFloor[1]->node());
  run(3.1);  // arrives after 2.5 s, the heal shows over 0.5 s
  // 40 + 30 = 70, read once the half-second heal has finished.
  EXPECT_NEAR(health(player->OwnFloor[1]), 70.0f, 1e-3);
  // Brings the total to 4.6 s, just past the hand-over at 4.5 s.
  run(1.5);
  EXPECT_EQ(logCount("check enemy Dire"), 1);
}

TEST_F(SpecialCardTest, AttackDroneHandsOverWhenItLeaves) {
  player->AttackFromPlayer(10);
  // Lets the drone start before its references are checked.
  run(0.01);
  auto* drone = engine.world().findComponent<game::DroneScript>();
  ASSERT_NE(drone, nullptr);
  EXPECT_TRUE(drone->airStrikeManager.get());
  EXPECT_FALSE(drone->enemyStrikeManager.get());
  // The bare template gives the drone no bombs, so it leaves when it reaches the drop place and
  // the turn passes without any bombing.
  run(4.0);
  EXPECT_EQ(logCount("check enemy Dire"), 1);
}

// Every action that ends a played card hands the turn over through the one counted place,
// exactly once, with its kind.
struct HandOverCase {
  int cardId;
  game::HandOverKind kind;
  double seconds;  // long enough for the action to end
};

class HandOverKindTest : public SpecialCardTest, public ::testing::WithParamInterface<HandOverCase> {};

// Counts the hand-over in three independent ways: the event, the totals per kind and the log line.
// The totals are static, so the exact 1 holds only when they start from zero for each test.
TEST_P(HandOverKindTest, TheActionHandsOverOnceThroughTheCountedPlace) {
  const HandOverCase c = GetParam();
  std::vector<game::HandOverKind> seen;
  const platform::Connection passed = game::TurnHandOver::Passed.subscribe([&seen](bool isUserTurn, game::HandOverKind kind) {
    EXPECT_FALSE(isUserTurn) << "the player's action opens the enemy's turn";
    seen.push_back(kind);
  });
  player->AttackFromPlayer(c.cardId);
  run(c.seconds);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], c.kind);
  EXPECT_EQ(game::TurnHandOver::counts().of(c.kind), 1);
  EXPECT_EQ(game::TurnHandOver::counts().total(), 1);
  EXPECT_EQ(logCount("check enemy Dire"), 1);
}

// Card 5 adds a floor because the tower is built as "12" and has no such box. The robot gets by
// far the longest time, since its action ends only after it has walked and fought.
INSTANTIATE_TEST_SUITE_P(Cards, HandOverKindTest,
                         ::testing::Values(HandOverCase{5, game::HandOverKind::AddedFloor, 2.0},
                                           HandOverCase{7, game::HandOverKind::GroundUnit, 120.0},
                                           HandOverCase{10, game::HandOverKind::AttackDrone, 6.0},
                                           HandOverCase{11, game::HandOverKind::Bomber, 4.0},
                                           HandOverCase{12, game::HandOverKind::ShockWave, 6.0},
                                           HandOverCase{13, game::HandOverKind::HealDrone, 8.0}));

// --- the health bar ---

class HealthBarTest : public TowerFixture {
 protected:
  // Builds a bar 400 wide, so half of it is 200 and the expected avatar positions are easy to work
  // out. The avatars start at height 30 and depth 5 to show which coordinates the bar overwrites.
  // The closing step lets the bar start and lay itself out before a test looks at it.
  void SetUp() override {
    TowerFixture::SetUp();
    Node& container = engine.world().createNode("Bar");
    container.add<platform::UiRect>().setSize({400, 40});
    bar = &container.add<game::CombinedHealthBar>();
    bar->healthBarContainer = container.getRef<platform::UiRect>();
    for (auto* avatar : {&bar->playerAvatar, &bar->enemyAvatar}) {
      Node& n = engine.world().createNode("Avatar", &container);
      n.setLocalPosition({0, 30, 5});
      *avatar = n.add<platform::UiImage>().ref<platform::UiImage>();
    }
    step();
  }
  game::CombinedHealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, RegistersAndStartsEven) {
  EXPECT_EQ(game::CombinedHealthBar::Instance.get(), bar);
  EXPECT_FLOAT_EQ(bar->playerFill(), 0.5f);
  // With equal totals the dividing line is at the middle, x = 0, and the avatars stand 10 to
  // either side of it.
  EXPECT_FLOAT_EQ(bar->playerAvatar->node().localPosition().x, 10.0f);
  EXPECT_FLOAT_EQ(bar->enemyAvatar->node().localPosition().x, -10.0f);
}

TEST_F(HealthBarTest, LongFrameJumpsToTheTotalsAndPlacesTheAvatars) {
  bar->SetPlayerHealth(300);
  bar->SetEnemyHealth(100);
  // At the rate of the glide test, two gaps a second, 0.6 s would cover 1.2 times the gap; the bar
  // lands on the totals instead of overshooting.
  engine.frame(0.6);
  EXPECT_FLOAT_EQ(bar->playerHealth, 300.0f);
  EXPECT_FLOAT_EQ(bar->playerFill(), 0.75f);
  EXPECT_FLOAT_EQ(bar->enemyFill(), 0.25f);
  const Vec3 p = bar->playerAvatar->node().localPosition();
  // A fill of 300 / 400 = 0.75 puts the dividing line at 0.75 * 400 - 200 = 100, so the avatars
  // are at 110 and 90.
  EXPECT_FLOAT_EQ(p.x, 110.0f);
  EXPECT_FLOAT_EQ(p.y, 30.0f) << "keeps its height";
  // The starting depth of 5 is flattened to 0.
  EXPECT_FLOAT_EQ(p.z, 0.0f);
  EXPECT_FLOAT_EQ(bar->enemyAvatar->node().localPosition().x, 90.0f);
}

TEST_F(HealthBarTest, DisplayedTotalsGlideTowardsTheLatest) {
  bar->playerTargetHealth = 200;
  engine.frame(1.0 / 60.0);
  EXPECT_NEAR(bar->playerHealth, 100.0f + 100.0f / 30.0f, 1e-3) << "a thirtieth of the gap at 60 fps";
  engine.runFor(1.5, 1.0 / 60.0);
  // After 91 frames about (29/30)^91 = 0.046 of the gap of 100 is left, which gives roughly 195.4:
  // close to the target but short of it.
  EXPECT_GT(bar->playerHealth, 195.0f);
  EXPECT_LT(bar->playerHealth, 200.0f);
}

// The share of a total of zero would be 0 / 0, so the bar has to fall back to halves.
TEST_F(HealthBarTest, BothTotalsAtZeroShowAnEvenBar) {
  bar->SetPlayerHealth(0);
  bar->SetEnemyHealth(0);
  engine.frame(0.6);
  EXPECT_FLOAT_EQ(bar->playerFill(), 0.5f);
  EXPECT_FLOAT_EQ(bar->enemyFill(), 0.5f);
}

}  // namespace
}  // namespace towers_test

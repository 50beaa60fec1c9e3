/*
 * Checks how a floor box takes damage and healing, shows it and leaves its tower, with real
 * projectiles going through the physics step and with direct calls to the box. Both kinds of
 * contact change the same health: a one-off hit sets targetHealth and lets the slider slide there
 * over half a second, while a continuous one cuts the slider on each step. The outcome is then
 * read from the tower's floor list, the referee's report counts and the node's lifetime. The waits
 * depend on that timing, so the time run inside hit() counts towards them. The last tests pick
 * neighbouring floors from a tower's list.
 */
#include "tower_fixture.h"

#include "feedback/camera_shake.h"

namespace towers_test {
namespace {

using game::CommonDetailsBox;

// A floor box alone is enough for most hits; the towers give it its tag and side.
class FloorBoxTest : public TowerFixture {
 protected:
  // Each side gets a single floor, so destroying mine or theirs empties that tower's list and
  // makes the referee report a result.
  void SetUp() override {
    TowerFixture::SetUp();
    buildPlayer("1");
    buildEnemy("1");
    mine = player->OwnFloor[0];
    theirs = enemy->EnemyFloor[0];
  }

  // A projectile that appears right on the floor; the next physics step reports the contact.
  NodeRef hit(const platform::Ref<CommonDetailsBox>& floor, const std::string& tag, float damage,
              bool continuous = false) {
    // The 0.02 s run is one physics step at 50 steps a second. The returned reference turns null
    // once the ball is destroyed, so test it before use.
    NodeRef ball = engine.world().instantiate(ballTemplate(tag, damage, continuous), floor->node().position(), Vec3(0));
    run(0.02);
    return ball;
  }

  platform::Ref<CommonDetailsBox> mine, theirs;
};

struct PairCase {
  bool enemyFloor;
  std::string ball;
  bool hurts;
};

class TagPairTest : public FloorBoxTest, public ::testing::WithParamInterface<PairCase> {};

// The 0.6 s wait outlasts the half-second slide, so a hit of 25 has fully reached the slider: 100
// - 25 = 75. Tags that do no harm must leave it at 100.
TEST_P(TagPairTest, OnlyTheOtherSidesBallsHurt) {
  const PairCase& c = GetParam();
  const auto& floor = c.enemyFloor ? theirs : mine;
  hit(floor, c.ball, 25);
  run(0.6);
  EXPECT_FLOAT_EQ(health(floor), c.hurts ? 75.0f : 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Tags, TagPairTest,
                         ::testing::Values(PairCase{true, "PlayerBall", true}, PairCase{false, "EnemyBall", true},
                                           PairCase{false, "PlayerBall", false}, PairCase{true, "EnemyBall", false},
                                           PairCase{true, "ArcherBall", false}, PairCase{false, "Untagged", false}));

// Times add up from the contact, including the 0.02 s in hit(): at 0.25 s half of the 25 is gone
// (100 - 12.5 = 87.5), at 0.52 s the slide is over, and at 1.04 s the last blink is too.
TEST_F(FloorBoxTest, OneOffHitBlinksShowsPopupAndSlidesOverHalfASecond) {
  CommonDetailsBox& b = *theirs.get();
  const platform::Color ownColor = platform::Color::rgb(232, 86, 52);
  b.spriteRenderers[0]->color = ownColor;
  b.DamegText = popupTemplate();
  Node& popups = engine.world().createNode("Popups");
  b.DamageTextParetn = popups.ref();
  hit(theirs, "PlayerBall", 25);
  EXPECT_EQ(colorOf(b.spriteRenderers[0]), b.blinkColorRed);
  ASSERT_EQ(popups.childCount(), 1);
  Node& popup = *popups.child(0);
  EXPECT_NEAR(popup.position().x, b.node().position().x + 1.0f, 1e-4) << "enemy's pop-up moves outward to the right";
  EXPECT_FLOAT_EQ(popup.localScale().z, 1.5f) << "x and y wobble around 1.5";
  EXPECT_EQ(popupNumber(popup), 25);
  EXPECT_FLOAT_EQ(b.targetHealth, 75.0f);
  run(0.23);
  EXPECT_NEAR(health(theirs), 87.5f, 1.5f) << "linear slide";
  run(0.27);
  EXPECT_FLOAT_EQ(health(theirs), 75.0f) << "one hit only, however long the ball stays";
  run(0.52);
  EXPECT_EQ(colorOf(b.spriteRenderers[0]), ownColor) << "five blinks of 0.2 s end on the sprite's own colour";
}

TEST_F(FloorBoxTest, PlayerPopupMovesLeft) {
  CommonDetailsBox& b = *mine.get();
  b.DamegText = popupTemplate();
  hit(mine, "EnemyBall", 10);
  // No parent is set for the pop-up in this test, so it is looked up by name in the whole world.
  Node* popup = engine.world().find("Popup");
  ASSERT_NE(popup, nullptr);
  EXPECT_NEAR(popup->position().x, b.node().position().x - 1.0f, 1e-4);
}

// The contact is delivered by hand, so no physics step comes between the projectile's reaction and
// the floor's. targetSeen starts at -1 to tell a reaction that never ran from one that saw 100.
TEST_F(FloorBoxTest, OneOffDamageIsTruncatedAfterTheReaction) {
  struct Reacting : game::DamageCommonScript {
    float targetSeen = -1;
    platform::Ref<CommonDetailsBox> floor;
    void DamageMethod() override { targetSeen = floor->targetHealth; }
  };
  Node& ball = engine.world().createNode("Ball");
  ball.setTag("PlayerBall");
  auto& script = ball.add<Reacting>();
  script.Damage = 12.9f;
  script.floor = theirs;
  theirs->onTriggerEnter(*probeCollider(ball));
  EXPECT_FLOAT_EQ(script.targetSeen, 100.0f) << "the projectile reacts before the floor takes the hit";
  run(0.6);
  EXPECT_FLOAT_EQ(health(theirs), 88.0f) << "12.9 hurts 12";
}

TEST_F(FloorBoxTest, ContinuousScriptsHurtOnlyWhileStayingAndNeverReact) {
  struct Counting : game::DamageCommonScript {
    int reactions = 0;
    void DamageMethod() override { ++reactions; }
  };
  Node& beam = engine.world().createNode("Beam");
  beam.setTag("PlayerBall");
  auto& script = beam.add<Counting>();
  script.Damage = 0.5f;
  script.IsContinueDamage = true;
  auto* collider = probeCollider(beam);
  theirs->onTriggerEnter(*collider);
  EXPECT_FLOAT_EQ(health(theirs), 100.0f) << "entering alone does nothing for a continuous script";
  // No time runs in this loop, so the 75 can only come from damage put on the slider at once: 100
  // - 50 * 0.5.
  for (int i = 0; i < 50; ++i) theirs->onTriggerStay(*collider);
  EXPECT_FLOAT_EQ(health(theirs), 75.0f) << "0.5 per step, 50 steps a second";
  EXPECT_EQ(script.reactions, 0);
  EXPECT_EQ(colorOf(theirs->spriteRenderers[0]), theirs->blinkColorRed);
  script.IsContinueDamage = false;
  theirs->onTriggerStay(*collider);
  EXPECT_FLOAT_EQ(health(theirs), 75.0f) << "a one-off script does nothing while staying";
}

TEST_F(FloorBoxTest, ContinuousDamageIsPerPhysicsStepThroughTheTriggerArea) {
  NodeRef beam = hit(theirs, "PlayerBall", 0.5f, true);
  const float afterFirst = health(theirs);
  EXPECT_FLOAT_EQ(afterFirst, 99.5f);
  run(1.0);
  // The tolerance of 0.51 allows one step of 0.5 more or less in the second.
  EXPECT_NEAR(health(theirs), afterFirst - 25.0f, 0.51f) << "50 steps a second, whatever the frame rate";
  engine.world().destroy(*beam.get());
  // Gives the removal time to take effect before the health to compare with is read.
  run(0.1);
  const float left = health(theirs);
  run(0.5);
  EXPECT_FLOAT_EQ(health(theirs), left) << "the damage ends with the contact";
}

TEST_F(FloorBoxTest, ContinuousDamageEndsTheFloorInTheStepItFallsBelowOne) {
  setHealth(mine, 10);
  hit(mine, "EnemyBall", 0.5f, true);
  // 10 - 18 * 0.5 = 1 stays; the 19th step takes it to 0.5 and ends the floor.
  for (int frame = 0; frame < 120 && !player->OwnFloor.empty(); ++frame) step();
  ASSERT_TRUE(player->OwnFloor.empty());
  // The floor leaves the list before its node is removed, so its health can still be read here.
  EXPECT_FLOAT_EQ(health(mine), 0.5f);
  EXPECT_EQ(referee->lossReports, 1) << "the player's last floor reports a loss";
}

TEST_F(FloorBoxTest, FloorAtTwentyHitForTwentyFiveIsDestroyed) {
  setHealth(theirs, 20);
  auto* shake = game::CameraShake::instance.get();
  ASSERT_NE(shake, nullptr);
  Node& floorNode = theirs->node();
  const NodeRef floorRef = floorNode.ref();
  const auto explosion = theirs->ExplosionFloor;
  hit(theirs, "PlayerBall", 25);
  EXPECT_FLOAT_EQ(theirs->targetHealth, 0.0f) << "clamped at 0";
  // 0.45 s after the hit the slide from 20 to 0 still shows about 2, so the floor stands; at 0.53
  // s the slide is over and the floor has left the list.
  run(0.43);
  EXPECT_FALSE(explosion->node().activeSelf());
  EXPECT_EQ(enemy->EnemyFloor.size(), 1u);
  run(0.08);
  EXPECT_TRUE(explosion->node().activeSelf());
  EXPECT_TRUE(enemy->EnemyFloor.empty());
  EXPECT_FLOAT_EQ(shake->shakeMagnitude, 0.05f) << "low shake";
  EXPECT_GT(shake->shakeTimeRemaining, 0.0f);
  EXPECT_EQ(referee->winReports, 1) << "the enemy's last floor reports a win";
  EXPECT_TRUE(floorRef.get()) << "the node stays for 0.25 s";
  run(0.3);
  EXPECT_FALSE(floorRef.get());
}

TEST_F(FloorBoxTest, FloorHitAgainWhileItGoesIsDestroyedOnce) {
  setHealth(theirs, 5);
  hit(theirs, "PlayerBall", 0.5f, true);  // a beam: a hit on every physics step
  // From 5, eight steps of 0.5 leave 1 and the ninth, at about 0.18 s, ends the floor. The beam
  // goes on touching the node, and those later hits must neither report a second win nor try to
  // remove the floor again.
  run(0.2);
  ASSERT_TRUE(enemy->EnemyFloor.empty());
  ASSERT_TRUE(theirs.get()) << "still there for 0.25 s, and still under the beam";
  run(0.3);
  EXPECT_EQ(referee->winReports, 1);
  EXPECT_EQ(logCount("The specified floor does not exist."), 0);
}

// Half-way through the first slide the slider shows about 85, not the target of 70. The second hit
// starts there, so the floor ends near 55 instead of 40.
TEST_F(FloorBoxTest, SecondHitCountsFromWhatTheSliderShows) {
  hit(mine, "EnemyBall", 30);
  run(0.23);
  const float shown = health(mine);
  EXPECT_NEAR(shown, 85.0f, 1.5f);
  mine->ApplyDamage(30);
  EXPECT_FLOAT_EQ(mine->targetHealth, shown - 30) << "the unshown part of the first hit is lost";
  run(0.6);
  EXPECT_NEAR(health(mine), 55.0f, 1.5f);
}

TEST_F(FloorBoxTest, HealIsClampedAndNeverDestroys) {
  setHealth(mine, 90);
  mine->ChangeHealth(30);
  EXPECT_FLOAT_EQ(mine->targetHealth, 100.0f);
  run(0.6);
  EXPECT_FLOAT_EQ(health(mine), 100.0f);
  EXPECT_EQ(player->OwnFloor.size(), 1u);
  // A heal of zero still goes through the check for a floor below 1, so this one leaves the list
  // although nothing hurt it.
  setHealth(mine, 0.5f);
  mine->IncreaseHealth(0);
  run(0.6);
  EXPECT_EQ(player->OwnFloor.size(), 0u) << "no change on a floor below 1 counts as a loss";
}

struct EdgeCase {
  float stayDamage;
  bool destroyed;
};
class DestroyEdgeTest : public FloorBoxTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(DestroyEdgeTest, BelowOneGoesExactlyOneStays) {
  mine->ApplyStayDamage(GetParam().stayDamage);
  EXPECT_EQ(player->OwnFloor.empty(), GetParam().destroyed) << health(mine);
}
INSTANTIATE_TEST_SUITE_P(Edges, DestroyEdgeTest, ::testing::Values(EdgeCase{99.1f, true}, EdgeCase{99.0f, false}));

TEST_F(FloorBoxTest, FireTagsTheProjectileWithTheBoxSide) {
  Node& a = engine.world().createNode("a");
  Node& b = engine.world().createNode("b");
  Node& c = engine.world().createNode("c");
  c.setTag("Keep");
  mine->Fire(a);
  theirs->Fire(b);
  // This box belongs to no tower and so has no side to give; the projectile must keep the tag it
  // had.
  Node& loose = engine.world().createNode("loose");
  auto& looseBox = loose.add<TestBox>();
  looseBox.Fire(c);
  EXPECT_EQ(a.tag(), "PlayerBall");
  EXPECT_EQ(b.tag(), "EnemyBall");
  EXPECT_EQ(c.tag(), "Keep");
}

TEST_F(FloorBoxTest, TurnHighlightSwapsMaterialsOfPresentSprites) {
  CommonDetailsBox& b = *mine.get();
  b.DefaultMaterial = "floor/normal";
  b.SeleFloor = "floor/selected";
  b.objm1 = b.spriteRenderers[0];
  player->SelectedFloor();
  EXPECT_EQ(materialOf(b.objm1), "floor/selected");
  player->UnselectedFloor();
  EXPECT_EQ(materialOf(b.objm1), "floor/normal");
}

// --- pairs of neighbouring floors ---

TEST_F(TowerFixture, RandomPairIsAlwaysANeighbourPair) {
  buildEnemy("12345");
  // Only the enemy tower is built, so the picker is its first floor. The list to pick from is
  // passed in separately.
  TestBox& picker = box(player->OwnFloor.empty() ? enemy->EnemyFloor[0] : player->OwnFloor[0]);
  std::vector<Node*> nodes;
  for (const auto& f : enemy->EnemyFloor) nodes.push_back(&f->node());
  std::vector<int> firstSeen(5, 0);
  // With five equally likely first picks, 200 trials make it practically impossible to miss one by
  // chance.
  for (int trial = 0; trial < 200; ++trial) {
    const auto pair = picker.SelectRandomObjects(enemy->EnemyFloor);
    ASSERT_EQ(pair.size(), 2u);
    const int r = static_cast<int>(std::find(nodes.begin(), nodes.end(), pair[0].get()) - nodes.begin());
    const int p = static_cast<int>(std::find(nodes.begin(), nodes.end(), pair[1].get()) - nodes.begin());
    ASSERT_LT(r, 5);
    ++firstSeen[static_cast<size_t>(r)];
    // The partner is the next floor in the list, except for the last one, which has none after it
    // and takes the one before: 4 goes with 3.
    EXPECT_EQ(p, r == 4 ? 3 : r + 1) << "r = " << r;
  }
  for (int r = 0; r < 5; ++r) EXPECT_GT(firstSeen[static_cast<size_t>(r)], 0) << "every index can be picked";

  const float y = picker.SelectRandomObjectsYCenter(enemy->EnemyFloor);
  // The lowest floor's centre is at 1.1 and floors are 1 apart, so floors 2 and 3 give 3.6, then
  // 2.5 after the subtraction, and fmod leaves 0.5 whichever pair was picked.
  const float halfway = std::fmod(y - 1.1f, 1.0f);
  EXPECT_NEAR(halfway, 0.5f, 1e-4) << "mid-height of two neighbouring floors";
}

// A lone floor is paired with itself, so the mid-height is its own 1.1. An empty list gives no
// pair and a height of 0, and each of the two calls logs the message once.
TEST_F(TowerFixture, RandomPairOfOneOrNoFloors) {
  buildEnemy("1");
  TestBox& picker = box(enemy->EnemyFloor[0]);
  const auto one = picker.SelectRandomObjects(enemy->EnemyFloor);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0].get(), &enemy->EnemyFloor[0]->node());
  EXPECT_EQ(one[1].get(), &enemy->EnemyFloor[0]->node());
  EXPECT_NEAR(picker.SelectRandomObjectsYCenter(enemy->EnemyFloor), 1.1f, 1e-4);
  const std::vector<platform::Ref<CommonDetailsBox>> none;
  EXPECT_TRUE(picker.SelectRandomObjects(none).empty());
  EXPECT_EQ(picker.SelectRandomObjectsYCenter(none), 0.0f);
  EXPECT_EQ(logCount("No objects available in the list."), 2);
}

}  // namespace
}  // namespace towers_test

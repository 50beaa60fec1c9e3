/*
 * Checks how both generators turn a floor string into a standing tower, where the hero ends up,
 * and how one more floor joins a finished tower. A character's position in the string selects the
 * slot and its digit selects the template, so a rejected character leaves a gap in height but not
 * in the list. Floors appear over game time, so the tests either sample the list frame by frame or
 * let the build settle before reading it. The two sides differ in facing, tag, target list and who
 * gets the next turn.
 */
#include "tower_fixture.h"

#include <cmath>

namespace towers_test {
namespace {

using game::CommonDetailsBox;

// Times at which each floor of the list joined it, sampled frame by frame.
std::vector<double> creationTimes(const std::vector<platform::Ref<CommonDetailsBox>>& list,
                                  double seconds, const std::function<void()>& step, const std::function<double()>& now) {
  std::vector<double> times;
  size_t seen = 0;
  for (double t = 0; t < seconds; t += kFrame) {
    // The check comes before the step, so a floor added inside GenerateTower itself is given the
    // starting time. The list is a reference to the live vector and grows while the outer loop
    // runs.
    while (seen < list.size()) {
      times.push_back(now());
      ++seen;
    }
    step();
  }
  return times;
}

// One floor string with the tower it must give. boxNumbers and heights run from bottom to top with
// one entry per floor built, so skipped characters have no entry in them.
struct BuildCase {
  std::string floors;
  std::vector<int> boxNumbers;
  std::vector<float> heights;
  std::vector<double> gaps;  // seconds between successive floors
  std::vector<std::string> errors;
};

// GoogleTest finds this by argument-dependent lookup and shows the string in its messages; without
// it the struct would be printed as raw bytes.
void PrintTo(const BuildCase& c, std::ostream* os) { *os << '"' << c.floors << '"'; }

class BuildTest : public TowerFixture, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(BuildTest, PlayerTowerStandsFromTheFloorString) {
  const BuildCase& c = GetParam();
  // buildPlayer would not do here, because it runs two seconds before the sampling could begin.
  player->FloorNumber = c.floors;
  player->GenerateTower();
  const std::vector<double> times =
      creationTimes(player->OwnFloor, 1.5, [this] { step(); }, [this] { return now(); });
  ASSERT_EQ(player->OwnFloor.size(), c.boxNumbers.size());
  ASSERT_EQ(enemyStrikes->TargetEnemyFloor.size(), c.boxNumbers.size()) << "the enemy's target list mirrors the floors";
  for (size_t i = 0; i < c.boxNumbers.size(); ++i) {
    CommonDetailsBox* b = player->OwnFloor[i].get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->BoxNumber, c.boxNumbers[i]);
    EXPECT_NEAR(b->node().position().y, c.heights[i], 1e-4) << "floor " << i;
    EXPECT_NEAR(b->node().position().x, -2.0f, 1e-4);
    EXPECT_EQ(b->node().tag(), "Player");
    EXPECT_FALSE(b->IsEnemy);
    EXPECT_EQ(b->node().parent(), &player->node());
    EXPECT_EQ(enemyStrikes->TargetEnemyFloor[i].get(), &b->node());
    EXPECT_NEAR(b->node().localScale().x, 0.065f, 1e-4) << "the bounce settles at 0.065";
  }
  // Times are read on whole frames, so a gap can be off by one frame of about 0.0083 s; 0.011
  // allows one but not two.
  for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], c.gaps[i - 1], 0.011) << i;
  if (c.boxNumbers.empty()) {
    EXPECT_EQ(player->lastFloor.get(), nullptr);
  } else {
    EXPECT_EQ(player->lastFloor.get(), &player->OwnFloor.back()->node());
  }
  for (const auto& e : c.errors) EXPECT_TRUE(engine.log().contains(e, platform::LogLevel::Error)) << e;
  for (char ch : c.floors) EXPECT_TRUE(engine.log().contains(std::string("check number player := ") + ch));
}

// Digit d uses template index d - 1, and valid indices are 0 to 5, so '0' gives -1 and '7' gives
// 6. In "1023" the digits 1, 2 and 3 sit at string positions 0, 2 and 3, hence the heights 1.1,
// 3.1 and 4.1 with 2.1 left open.
INSTANTIATE_TEST_SUITE_P(
    FloorStrings, BuildTest,
    ::testing::Values(BuildCase{"123", {1, 2, 3}, {1.1f, 2.1f, 3.1f}, {0.15, 0.15}, {}},
                      // "0" leaves its slot empty and costs no wait.
                      BuildCase{"1023", {1, 2, 3}, {1.1f, 3.1f, 4.1f}, {0.15, 0.15},
                                {"Invalid floor index in FloorNumber: -1"}},
                      BuildCase{"17", {1}, {1.1f}, {}, {"Invalid floor index in FloorNumber: 6"}},
                      BuildCase{"", {}, {}, {}, {}}));

// A test floor brings 100, so two floors log 100 and then 200. The enemy keeps its own sum, which
// is 100 after its first floor.
TEST_F(TowerFixture, BuildLogsTheRunningHealthSum) {
  buildPlayer("12");
  EXPECT_EQ(logCount("check Floor Health := 100"), 1);
  EXPECT_EQ(logCount("check Floor Health := 200"), 1);
  buildEnemy("3");
  EXPECT_EQ(logCount("check number enemy:= 3"), 1);
  EXPECT_EQ(logCount("Enemy Tower Health after adding floor: 100"), 1);
}

TEST_F(TowerFixture, EnemyTowerIsMirrored) {
  buildEnemy("21");
  ASSERT_EQ(enemy->EnemyFloor.size(), 2u);
  ASSERT_EQ(airStrikes->TargetEnemyFloor.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    CommonDetailsBox* b = enemy->EnemyFloor[i].get();
    EXPECT_TRUE(b->IsEnemy);
    EXPECT_EQ(b->node().tag(), "Enemy");
    EXPECT_NEAR(b->node().position().x, 2.0f, 1e-4);
    EXPECT_NEAR(b->node().euler().y, 180.0f, 1e-3);
    EXPECT_EQ(airStrikes->TargetEnemyFloor[i].get(), &b->node());
  }
  EXPECT_TRUE(enemyStrikes->TargetEnemyFloor.empty()) << "the enemy's floors are the player's targets only";
}

TEST_F(TowerFixture, NonDigitCharacterIsSkippedWithAnError) {
  // The 'x' uses up slot 1 just as a '0' would, so the '2' at position 2 stands at 3.1.
  buildPlayer("1x2");
  ASSERT_EQ(player->OwnFloor.size(), 2u);
  EXPECT_NEAR(player->OwnFloor[1]->node().position().y, 3.1f, 1e-4);
  EXPECT_TRUE(engine.log().contains("Invalid floor character in FloorNumber: 'x'", platform::LogLevel::Error));
}

// --- heroes ---

platform::Template heroTemplate() {
  return {"Hero", [](Node& root) { root.add<TestHero>(); }};
}

TEST_F(TowerFixture, HeroIsPlacedOnTheTopOneSecondAfterTheBuildStarts) {
  Node& place = engine.world().createNode("Spawn");
  place.setPosition({-2, 0.5f, 0});
  player->HeroSpawnerPlace = place.ref();
  player->IsArcher = true;
  player->ArcherHeros = heroTemplate();
  player->FloorNumber = "123";
  // Three floors at 0.15 s spacing are in the list after 0.3 s, so the top is known when the hero
  // appears at 1 s.
  player->GenerateTower();
  run(0.99);
  EXPECT_EQ(player->herocommondetails.get(), nullptr);
  run(0.03);
  auto* hero = dynamic_cast<TestHero*>(player->herocommondetails.get());
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(hero->movedTo.size(), 1u);
  EXPECT_NEAR(hero->movedTo[0].y, 3.1f + 1.0f + 0.3f, 1e-4) << "standing point: top + floorHeight + 0.3";
  run(0.6);
  EXPECT_NEAR(hero->node().localScale().x, 0.16f, 1e-4);
}

TEST_F(TowerFixture, HeroOfAnEmptyTowerStaysAtItsSpawnPoint) {
  Node& place = engine.world().createNode("Spawn");
  place.setPosition({2, 0.5f, 0});
  enemy->EnemyHeroSpawnerPlace = place.ref();
  enemy->IsWizard = true;
  enemy->WizardHeros = heroTemplate();
  // The default two seconds cover the hero's arrival and its scaling, so the values read below are
  // its resting state.
  buildEnemy("");
  auto* hero = dynamic_cast<TestHero*>(enemy->herocommondetails.get());
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->movedTo.empty());
  EXPECT_EQ(hero->node().position(), Vec3(2, 0.5f, 0));
  EXPECT_NEAR(hero->node().euler().y, 180.0f, 1e-3) << "the enemy's hero faces the other way";
  EXPECT_NEAR(hero->node().localScale().x, 0.055f, 1e-4);
}

// --- adding a floor ---

TEST_F(TowerFixture, AddSingleFloorStacksOnTopAndHandsOverAfterOneSecond) {
  // The skipped '0' makes list size and height disagree: there are three floors, but the top is in
  // slot 3 at 4.1. The new floor must go one floor height above that top, at 5.1; the slot
  // numbered by the list size would be the one already taken.
  buildPlayer("1023");
  auto* hero = &engine.world().createNode("Hero").add<TestHero>();
  player->herocommondetails = hero->ref<game::HeroCommonDetails>();
  const double t0 = now();
  player->AddSingleFloor(3);
  ASSERT_EQ(player->OwnFloor.size(), 4u);
  Node& added = player->OwnFloor.back()->node();
  EXPECT_EQ(player->OwnFloor.back()->BoxNumber, 3);
  EXPECT_NEAR(added.position().y, 5.1f, 1e-4);
  EXPECT_EQ(added.tag(), "Player");
  EXPECT_EQ(enemyStrikes->TargetEnemyFloor.back().get(), &added);
  EXPECT_EQ(player->lastFloor.get(), &added);
  EXPECT_EQ(hero->movedUp, 1);
  EXPECT_EQ(player->floorposition.size(), 16u) << "the player's slots are left alone";
  EXPECT_EQ(logCount("Card is Zero plaeyr side"), 1) << "the board holds no card";
  run(0.4);
  EXPECT_GT(added.localScale().x, 0.065f) << "out-elastic overshoot";
  run(1.0);
  EXPECT_NEAR(added.localScale().x, 0.065f, 1e-4);
  const auto turns = logTimes("check enemy Dire");
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_NEAR(turns[0] - t0, 1.0, 0.02);
}

TEST_F(TowerFixture, EnemyAddSingleFloorGivesThePlayerTheTurn) {
  buildPlayer("1");
  buildEnemy("12");
  // Set to false first, so that the true seen at the end shows the hand-over took place.
  game::GameManagement::UserTurn = false;
  enemy->AddSingleFloor(5);
  EXPECT_TRUE(engine.log().contains("check numebr from random range : = 5"));
  ASSERT_EQ(enemy->EnemyFloor.size(), 3u);
  Node& added = enemy->EnemyFloor.back()->node();
  EXPECT_TRUE(enemy->EnemyFloor.back()->IsEnemy);
  EXPECT_NEAR(added.euler().y, 180.0f, 1e-3);
  EXPECT_EQ(airStrikes->TargetEnemyFloor.back().get(), &added);
  // Unlike the player's side, the enemy's side appends the new floor's local position to its
  // slots, which makes 17 out of 16.
  ASSERT_EQ(enemy->floorposition.size(), 17u);
  EXPECT_EQ(enemy->floorposition.back(), added.localPosition());
  EXPECT_EQ(logCount("Card is Zero enemy side"), 1);
  run(0.9);
  EXPECT_EQ(logCount("player card enable"), 0);
  run(0.2);
  EXPECT_TRUE(game::GameManagement::UserTurn);
  EXPECT_EQ(logCount("player card enable"), 1);
}

TEST_F(TowerFixture, AddSingleFloorWithoutTemplateOrOnEmptyTowerAddsNothing) {
  player->AddSingleFloor(2);  // empty tower: the end-of-match check instead
  EXPECT_TRUE(player->OwnFloor.empty());
  buildPlayer("1");
  player->AddSingleFloor(7);
  player->AddSingleFloor(0);
  // 7 and 0 map to template indices 6 and -1, both out of range. The wait is longer than the 1 s a
  // successful addition takes to hand over, so a turn change scheduled by either call would have
  // shown up.
  run(1.5);
  EXPECT_EQ(player->OwnFloor.size(), 1u);
  EXPECT_EQ(logCount("check enemy Dire"), 0) << "no floor, no hand-over";
}

}  // namespace
}  // namespace towers_test

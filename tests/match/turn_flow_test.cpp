/*
 * Follows a turn from the choice of the starting side to the hand-over. The angle rule is checked
 * as a pure function; the rest runs on a small board scene, where load() must come first because
 * it fills the scene that board() reads. Simulated time is stepped by hand, and the tests judge
 * progress mainly by log lines, so the wording of those messages matters here.
 */
#include "board_scene.h"

#include "match/arrow_rotation.h"
#include "match/game_management.h"
#include "platform/core/node.h"
#include "towers/enemy_tower_generator.h"
#include "towers/tower_generator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

struct ArrowCase {
  float z;
  bool player;
};

class ArrowRuleTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowRuleTest, TheLeftHalfOfTheDialGivesThePlayerTheFirstTurn) {
  EXPECT_EQ(ArrowRotation::PlayerStartsAt(GetParam().z), GetParam().player) << GetParam().z;
}

// Angles are in degrees from 0 to 360. The player's half is 0 to 90 and 270 to 360 with both
// borders included, so 90 and 270 count for the player while half a degree further does not.
INSTANTIATE_TEST_SUITE_P(Angles, ArrowRuleTest,
                         ::testing::Values(ArrowCase{90, true}, ArrowCase{270, true} /* -90 */, ArrowCase{90.5f, false},
                                           ArrowCase{269.5f, false}, ArrowCase{0, true}, ArrowCase{359.9f, true},
                                           ArrowCase{180, false}, ArrowCase{180.5f, false}));

class TurnFlowTest : public GameFixture {
 protected:
  // The scene is built in a callback that runs during the load; the short run afterwards lets its
  // components start before a test uses them.
  void load(bool withArrow = false) {
    engine().registerScene(10, "turns", [this, withArrow](platform::World& w) {
      scene = buildBoardScene(w);
      if (withArrow) {
        platform::Node& arrow = w.createNode("Arrow");
        arrow.add<ArrowRotation>().ArrowRotationObj = arrow.ref();
      }
    });
    engine().loadSceneNow(10);
    runFor(0.05);
  }
  CardGenerator& board() { return *scene.board; }
  BoardScene scene;
};

// The arrow's stop and the first turn, through the component: where it stops decides the
// side, 0.5 s after the stop.
TEST_F(TurnFlowTest, TheArrowSpinsFourteenToTwentySecondsAndOpensTheFirstTurn) {
  load(true);
  const double start = now();
  ASSERT_TRUE(runUntil([&] { return logged("Arrow stopped on Player side") || logged("Arrow stopped on Enemy side"); }, 25));
  const double spin = now() - start;
  // The bounds leave a tenth of a second on either side for frame steps.
  EXPECT_GE(spin, 13.9);
  EXPECT_LE(spin, 20.1);
  const bool player = logged("Arrow stopped on Player side");
  runFor(0.6);
  EXPECT_EQ(logged("player card enable"), player);
  EXPECT_EQ(logged("enemy card enable"), !player);
  auto* arrow = world().find("Arrow");
  EXPECT_EQ(arrow, nullptr) << "the arrow's object hides once the first turn begins";
}

TEST_F(TurnFlowTest, ALeftAloneTurnCountsDownAndPassesAfterTwentySeconds) {
  load();
  board().CardNumber1 = "1 2 3 4";
  board().NextCardSet(false);
  runFor(1.1);
  std::vector<std::string> shown;
  const double start = now();
  board().checkeTurn(true);
  EXPECT_TRUE(GameManagement::UserTurn);
  // Stepping a single frame at a time keeps any countdown text from being skipped; the 25 s limit
  // ends the loop if the timeout never comes.
  while (!logged("Time's up!") && now() - start < 25) {
    runFor(1.0 / 120);
    if (logged("Time's up!")) break;  // the next turn's timer starts in the same step
    const std::string t = scene.timer->text();
    // Repeats of the same text are dropped, so a second that stays up for 120 frames adds one
    // entry. The list from "19" down to "0" therefore has 20.
    if (!t.empty() && (shown.empty() || shown.back() != t)) shown.push_back(t);
  }
  // The tolerance is a little over two frames of 1/120 s.
  EXPECT_NEAR(now() - start, 20.0, 0.02);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "19");
  EXPECT_EQ(shown.back(), "0");
  EXPECT_EQ(shown.size(), 20u);
  EXPECT_TRUE(logged("This is enemy's turn")) << "the timed-out player hands the turn to the enemy";
  EXPECT_FALSE(GameManagement::UserTurn);
}

TEST_F(TurnFlowTest, AnEnemyTurnOnAnEmptyBoardAsksForTheNextSetBeforeItsPick) {
  load();
  board().CardNumber1 = "1 2 3";
  board().checkeTurn(false);
  EXPECT_TRUE(logged("Enemy's card buttons are empty"));
  ASSERT_TRUE(runUntil([&] { return logged("IDs match. Executing PowerCheck logic..."); }, 5));
  // A retry line would mean the enemy looked for a card before the new set was dealt.
  EXPECT_FALSE(logged("Attempt 1: No interactable button found, retrying..."));
  // Three cards were dealt and the enemy's pick used one.
  EXPECT_EQ(board().cardButtons.size(), 2u);
}

}  // namespace
}  // namespace game::testing

// The first battle's hints: shown to a player once, gone at a tap or after a few seconds,
// never in autoplayed or headless runs, and never a change to how the match plays.
#include "game_fixture.h"

#include "match/first_match_hints.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game::testing {
namespace {

class FirstMatchHintsTest : public GameFixture {
 protected:
  FirstMatchHintsTest() : GameFixture(3) {}

  FirstMatchHints& hints() { return *world().findComponent<FirstMatchHints>(); }
  bool anyShown() {
    auto& h = hints();
    bool shown = h.arrowHint->activeSelf();
    for (auto& b : h.boardHints) shown = shown || b->activeSelf();
    return shown;
  }
  bool playersTurnOpen() {
    const auto* turns = TurnManager::Instance.get();
    return GameManagement::UserTurn && turns && turns->timerRunning() && !hints().arrowDial->activeSelf();
  }
  // A tap on the open sky, where no button is.
  void tapSky() { engine().input().queueCanvasTap({0, 250}); }
};

TEST_F(FirstMatchHintsTest, ShownOnceEachGoingAtATapOrAfterAFewSecondsThenNeverAgain) {
  FirstMatchHints::Allowed = true;
  loadBattle(1);
  runFor(0.1);
  EXPECT_TRUE(hints().arrowHint->activeSelf()) << "over the spinning arrow";
  EXPECT_TRUE(FirstMatchHints::Pending());
  tapSky();
  runFor(0.05);
  EXPECT_FALSE(hints().arrowHint->activeSelf()) << "a tap takes it away";

  ASSERT_TRUE(runUntil([&] { return hints().boardHintIndex() >= 0; }, 60));
  EXPECT_TRUE(playersTurnOpen()) << "the board's hints come with the player's first turn";
  EXPECT_EQ(hints().boardHintIndex(), 0);
  EXPECT_TRUE(hints().boardHints[0]->activeSelf());
  EXPECT_FALSE(FirstMatchHints::Pending()) << "the flag is stored as they begin";
  EXPECT_EQ(store().getInt(FirstMatchHints::HintsShownKey, 0), 1);

  runFor(hints().hintSeconds - 0.1);
  EXPECT_EQ(hints().boardHintIndex(), 0) << "a hint stays its few seconds";
  runFor(0.2);
  EXPECT_EQ(hints().boardHintIndex(), 1) << "then the next one comes";
  EXPECT_FALSE(hints().boardHints[0]->activeSelf());
  tapSky();
  runFor(0.05);
  EXPECT_EQ(hints().boardHintIndex(), 2) << "a tap moves on at once";
  runFor(hints().hintSeconds + 0.1);
  EXPECT_EQ(hints().boardHintIndex(), 3);
  EXPECT_FALSE(anyShown());

  // The next battle, the same store: no hint at any point of the spin or the first turns.
  loadBattle(1);
  bool everShown = false;
  runUntil([&] {
    everShown = everShown || anyShown();
    return false;
  }, 60);
  EXPECT_FALSE(everShown);
  EXPECT_EQ(hints().boardHintIndex(), -1);
}

// The hint about darkened cards points at one.
TEST_F(FirstMatchHintsTest, TheCoveredCardHintPointsAtACoveredCard) {
  FirstMatchHints::Allowed = true;
  loadBattle(6);
  ASSERT_TRUE(runUntil([&] { return hints().boardHintIndex() == hints().coveredCardHint; }, 80));
  const float pointerX = hints().coveredCardPointer->position().x;
  int covered = 0;
  bool pointedAt = false;
  for (const auto& b : CardGenerator::Instance->cardButtons) {
    if (b->interactable()) continue;
    ++covered;
    pointedAt = pointedAt || std::abs(b->node().position().x - pointerX) < 0.5f;
  }
  ASSERT_GT(covered, 0) << "level 6 opens with a pile";
  EXPECT_TRUE(pointedAt) << "pointer at x " << pointerX;
}

struct NoHintsCase {
  const char* name;
  bool allowed;
  bool autoplay;
};

TEST_F(FirstMatchHintsTest, NeverShownInAutoplayedOrHeadlessRunsAndStillOwedAfterThem) {
  const NoHintsCase cases[] = {
      {"headless", false, false},
      {"autoplayed", true, true},
  };
  for (const NoHintsCase& c : cases) {
    SCOPED_TRACE(c.name);
    FirstMatchHints::Allowed = c.allowed;
    GameManagement::AutoPlayPlayer = c.autoplay;
    loadBattle(1);
    bool everShown = false;
    runUntil([&] {
      everShown = everShown || anyShown();
      return false;
    }, 50);
    EXPECT_FALSE(everShown);
    EXPECT_TRUE(FirstMatchHints::Pending()) << "the player has not seen them yet";
  }
}

// The same seeded match, with the hints and without: the same log, line for line and
// frame for frame.
TEST_F(FirstMatchHintsTest, HintsChangeNothingOfTheMatch) {
  auto play = [this](bool withHints) {
    TearDown();
    SetUp();
    FirstMatchHints::Allowed = withHints;
    loadBattle(2);
    bool shown = false;
    runUntil([&] {
      shown = shown || anyShown();
      return false;
    }, 70);
    EXPECT_EQ(shown, withHints);
    std::vector<std::string> lines;
    for (const auto& l : log().captured()) lines.push_back(platform::formatLogLine(l));
    return lines;
  };
  const auto without = play(false);
  const auto with = play(true);
  ASSERT_GT(without.size(), 50u);
  EXPECT_EQ(with, without);
}

}  // namespace
}  // namespace game::testing

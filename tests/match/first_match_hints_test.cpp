// The battle's hints: the first battle's, one lesson a battle during the spin, the covered
// card and each special card the first time they are on the board. Each goes at a tap or
// after its fallback, none shows in autoplayed or headless runs, and none changes the match.
#include "game_fixture.h"

#include "match/card_script.h"
#include "match/first_match_hints.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using Kind = FirstMatchHints::Kind;

class FirstMatchHintsTest : public GameFixture {
 protected:
  FirstMatchHintsTest() : GameFixture(3) {}

  FirstMatchHints& hints() { return *world().findComponent<FirstMatchHints>(); }
  bool spinning() { return hints().arrowDial->activeInHierarchy(); }
  // A tap on the open sky, where no button is.
  void tapSky() {
    engine().input().queueCanvasTap({0, 250});
    runFor(0.05);
  }
  // Plays a battle to its end of spin and a little past, collecting every kind shown.
  std::vector<Kind> kindsShownIn(int level, double seconds) {
    loadBattle(level);
    std::vector<Kind> kinds;
    runUntil([&] {
      const Kind k = hints().showing();
      if (k != Kind::None && (kinds.empty() || kinds.back() != k)) kinds.push_back(k);
      return false;
    }, seconds);
    return kinds;
  }
};

TEST_F(FirstMatchHintsTest, TheFirstBattleExplainsTheSpinALessonAndTheBoardThenNeverAgain) {
  FirstMatchHints::Allowed = true;
  loadBattle(1);
  runFor(0.1);
  EXPECT_EQ(hints().showing(), Kind::Arrow);
  EXPECT_TRUE(hints().strip->activeSelf());
  tapSky();
  EXPECT_EQ(hints().showing(), Kind::Lesson) << "a tap moves on to the battle's lesson";
  EXPECT_EQ(hints().shownWords(), hints().lessons[0]);
  EXPECT_EQ(store().getInt(FirstMatchHints::LessonsShownKey, 0), 1) << "stored as it shows";

  ASSERT_TRUE(runUntil([&] { return hints().showing() == Kind::Board; }, 60));
  EXPECT_FALSE(spinning());
  EXPECT_TRUE(GameManagement::UserTurn) << "the board's hints come with the player's first turn";
  EXPECT_EQ(hints().shownWords(), hints().boardHints[0]);
  EXPECT_FALSE(FirstMatchHints::Pending()) << "the flag is stored as they begin";

  runFor(hints().hintSeconds - 0.5);
  EXPECT_EQ(hints().boardHintsShown(), 1) << "a hint stays until a tap, or its long fallback";
  runFor(1.0);
  EXPECT_EQ(hints().boardHintsShown(), 2);
  tapSky();
  EXPECT_EQ(hints().showing(), Kind::None) << "level 1 has no covered and no special card";
  EXPECT_FALSE(hints().strip->activeSelf());

  // The next battle, the same store: the next lesson only.
  EXPECT_EQ(kindsShownIn(1, 40), std::vector<Kind>{Kind::Lesson});
  EXPECT_EQ(store().getInt(FirstMatchHints::LessonsShownKey, 0), 2);
}

TEST_F(FirstMatchHintsTest, OneLessonABattleInTurnUntilAllAreTold) {
  FirstMatchHints::Allowed = true;
  FirstMatchHints::SetPending(false);
  std::vector<std::string> told;
  const size_t lessons = 4;
  for (size_t battle = 0; battle < lessons + 1; ++battle) {
    SCOPED_TRACE(battle);
    loadBattle(1);
    std::string words;
    runUntil([&] {
      if (hints().showing() == Kind::Lesson) words = hints().shownWords();
      return !words.empty() && !spinning();
    }, 30);
    if (battle < lessons) {
      ASSERT_EQ(hints().lessons.size(), lessons);
      EXPECT_EQ(words, hints().lessons[battle]);
      told.push_back(words);
    } else {
      EXPECT_EQ(words, "") << "every lesson has been told";
    }
  }
  EXPECT_EQ(store().getInt(FirstMatchHints::LessonsShownKey, 0), static_cast<int>(lessons));
}

// The covered-card hint waits for a board with a covered card, and marks one.
TEST_F(FirstMatchHintsTest, TheCoveredCardHintWaitsForACoveredCardAndMarksIt) {
  FirstMatchHints::Allowed = true;
  FirstMatchHints::SetPending(false);
  store().setInt(FirstMatchHints::LessonsShownKey, 99);
  store().setInt(FirstMatchHints::CardHintsShownKey, -1);  // every special card seen
  const auto level1 = kindsShownIn(1, 60);
  EXPECT_EQ(std::count(level1.begin(), level1.end(), Kind::CoveredCard), 0) << "level 1 covers no card";
  EXPECT_EQ(store().getInt(FirstMatchHints::CoveredHintShownKey, 0), 0);

  loadBattle(6);
  ASSERT_TRUE(runUntil([&] { return hints().showing() == Kind::CoveredCard; }, 80));
  const platform::Node& mark = *hints().cardMark;
  ASSERT_TRUE(mark.activeInHierarchy());
  bool onACoveredCard = false;
  for (const auto& b : CardGenerator::Instance->cardButtons)
    if (!b->interactable())
      onACoveredCard = onACoveredCard || glm::distance(b->node().position(), mark.position()) < 0.5f;
  EXPECT_TRUE(onACoveredCard);
  EXPECT_EQ(store().getInt(FirstMatchHints::CoveredHintShownKey, 0), 1);
}

// Level 3 deals card 7 twice in its first set: one hint, on one of them, once ever.
TEST_F(FirstMatchHintsTest, ASpecialCardIsExplainedTheFirstTimeItIsOnTheBoard) {
  FirstMatchHints::Allowed = true;
  FirstMatchHints::SetPending(false);
  store().setInt(FirstMatchHints::LessonsShownKey, 99);
  store().setInt(FirstMatchHints::CoveredHintShownKey, 1);
  loadBattle(3);
  ASSERT_TRUE(runUntil([&] { return hints().showing() == Kind::SpecialCard; }, 60));
  EXPECT_EQ(hints().shownWords(), hints().specialCardHint(7));
  EXPECT_EQ(hints().shownWords().rfind("7 \u00b7 ", 0), 0u);
  const platform::Node& mark = *hints().cardMark;
  bool onASeven = false;
  for (const auto& b : CardGenerator::Instance->cardButtons)
    if (b->node().get<CardScript>()->CardId == 7)
      onASeven = onASeven || glm::distance(b->node().position(), mark.position()) < 0.5f;
  EXPECT_TRUE(onASeven);
  EXPECT_EQ(store().getInt(FirstMatchHints::CardHintsShownKey, 0), 1 << 7);
  tapSky();
  EXPECT_NE(hints().showing(), Kind::SpecialCard) << "the second 7 is not explained again";

  const auto again = kindsShownIn(3, 60);
  EXPECT_EQ(std::count(again.begin(), again.end(), Kind::SpecialCard), 0);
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
    EXPECT_TRUE(kindsShownIn(3, 50).empty());
    EXPECT_TRUE(FirstMatchHints::Pending()) << "the player has not seen them yet";
    for (const auto& key : {FirstMatchHints::LessonsShownKey, FirstMatchHints::CoveredHintShownKey,
                            FirstMatchHints::CardHintsShownKey})
      EXPECT_EQ(store().getInt(key, 0), 0) << key;
  }
}

// The same seeded match, with the hints and without: the same log, line for line and
// frame for frame.
TEST_F(FirstMatchHintsTest, HintsChangeNothingOfTheMatch) {
  auto play = [this](bool withHints) {
    TearDown();
    SetUp();
    FirstMatchHints::Allowed = withHints;
    const auto kinds = kindsShownIn(3, 70);
    EXPECT_EQ(kinds.empty(), !withHints);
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

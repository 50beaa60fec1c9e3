// While a played card's action runs, the turn banner says what is happening, and the next
// turn's caption comes back at its own size.
#include "game_fixture.h"

#include "match/match_tower.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_text.h"
#include "scenes/action_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game::testing {
namespace {

// One row of the wording table: addsFloor picks between the two phrasings of a card that can do
// either, so a box card reads as building a box when true and as its weapon firing when false.
struct WordsCase {
  int cardId;
  bool isEnemy;
  bool addsFloor;
  const char* words;
};

TEST(ActionWords, SayWhoDoesWhat) {
  // Card ids run from 1 to 13, so the last two rows, 0 and 14, sit just outside both ends and must
  // give an empty string for either side.
  const WordsCase cases[] = {
      {1, false, false, "Your mortar fires"},
      {4, true, false, "Enemy's twin laser fires"},
      {2, false, true, "You build a missile box"},
      {6, true, true, "Enemy builds a flame box"},
      {7, false, false, "You send a robot"},
      {11, true, false, "Enemy sends a bomber"},
      {13, false, false, "You send a heal drone"},
      {10, true, false, "Enemy sends an attack drone"},
      {0, false, false, ""},
      {14, true, false, ""},
  };
  for (const WordsCase& c : cases) EXPECT_EQ(scenes::actionWords(c.cardId, c.isEnemy, c.addsFloor), c.words) << c.cardId;
  // Two players on one screen are named by their sides.
  EXPECT_EQ(scenes::sideActionWords(4, "Right", false), "Right's twin laser fires");
  EXPECT_EQ(scenes::sideActionWords(2, "Left", true), "Left builds a missile box");
  EXPECT_EQ(scenes::sideActionWords(10, "Left", false), "Left sends an attack drone");
  EXPECT_EQ(scenes::sideActionWords(14, "Left", false), "");
}

class ActionCaptionTest : public GameFixture {
 protected:
  ActionCaptionTest() : GameFixture(3) {}
};

TEST_F(ActionCaptionTest, TheBannerNarratesEachPlayUntilTheNextTurnOpens) {
  GameManagement::AutoPlayPlayer = true;
  struct Play {
    int cardId;
    bool isEnemy;
    bool addsFloor;
  };
  // The handler below writes here by reference, so this is declared before the subscription and
  // outlives it. Emptying it before each wait makes has_value() mean a new card, not the previous
  // one.
  std::optional<Play> last;
  auto seen = MatchTower::CardApplied.subscribe([&](int id, bool enemy, bool floor) { last = Play{id, enemy, floor}; });
  loadBattle(3);
  runFor(0.05);
  auto* caption = CardGenerator::Instance->TurnName.get();
  ASSERT_TRUE(caption);

  for (int plays = 0; plays < 4; ++plays) {
    last.reset();
    ASSERT_TRUE(runUntil([&] { return last.has_value(); }, 40)) << "play " << plays;
    // One more step of a 120th of a second lets the banner take up the play before its text and
    // size are read.
    runFor(1.0 / 120.0);
    EXPECT_EQ(caption->text(), scenes::actionWords(last->cardId, last->isEnemy, last->addsFloor));
    EXPECT_FLOAT_EQ(caption->fontSize(), scenes::actionCaptionSize(caption->text()));
    // Turns alternate, so an enemy play must be followed by PLAYER TURN and a player's play by
    // ENEMY TURN.
    const bool nextIsPlayer = last->isEnemy;
    ASSERT_TRUE(runUntil([&] { return caption->text() == (nextIsPlayer ? "PLAYER TURN" : "ENEMY TURN"); }, 30));
    runFor(1.0 / 120.0);
    EXPECT_FLOAT_EQ(caption->fontSize(), 60) << "the turn's caption at its own size";
  }
}

}  // namespace
}  // namespace game::testing

// Cards that cannot be played now look it (dimmed) and answer a tap with a shake and a soft
// sound instead of nothing; a playable card plays as before.
#include "board_scene.h"

#include "match/card_play_cue.h"
#include "match/card_script.h"
#include "platform/audio/recording_audio_output.h"
#include "platform/ui/ui_input.h"
#include "scenes/feedback_content.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Starts each test with a laid out pile on which no turn has been opened yet; the tests open one
// themselves through checkeTurn.
class CardPlayCueTest : public GameFixture {
 protected:
  // A pile of five: cards 2 and 3 of the top row are covered by the fifth, below them.
  void SetUp() override {
    GameFixture::SetUp();
    engine().registerScene(10, "board", [this](platform::World& w) {
      scenes::ensurePersistentFeedback(w);
      scene = buildBoardScene(w);
    });
    engine().loadSceneNow(10);
    runFor(0.05);
    // Set before the set is requested, because the layout uses it. Rows then overlap by 30 of a
    // card's 120 pixels, which puts the fifth card over its two upper neighbours.
    scene.board->spacing = {0, -60};
    scene.board->CardNumber1 = "1 2 3 4 5";
    scene.board->NextCardSet(false);
    // The set arrives one second after the request, so a shorter run would find no cards.
    runFor(1.2);
    cards = liveCards(*scene.board);
    // A fatal failure in SetUp skips the test body, so the fixed indices used there can't run past
    // the end.
    ASSERT_EQ(cards.size(), 5u);
  }
  static CardPlayCue& cue(platform::Node* card) { return *card->get<CardPlayCue>(); }
  static bool dimmed(platform::Node* card) { return cue(card).dimmer->node().activeSelf(); }
  static float dimAlpha(platform::Node* card) { return cue(card).dimmer->color().a; }
  // Sends the tap through the input queue at the card's place instead of calling press(), then
  // runs a single short step so that effects can be seen as they begin.
  void tap(platform::Node* card) {
    const platform::Vec3 at = card->position();
    engine().input().queueCanvasTap({at.x, at.y});
    runFor(1.0 / 120.0);
  }
  // The count adds up over the whole test, so callers compare it with an earlier reading.
  int refusedSounds() { return platform::asRecording(engine().audio())->count("refused"); }

  BoardScene scene;
  std::vector<platform::Node*> cards;
};

TEST_F(CardPlayCueTest, DimmedExactlyWhileATapWouldNotPlayTheCard) {
  // Before the first turn opens, the arrow's shield shades the board, not the cards.
  for (auto* c : cards) EXPECT_FALSE(dimmed(c)) << c->name();

  scene.board->checkeTurn(true);
  runFor(0.05);
  for (int i : {0, 3, 4}) EXPECT_FALSE(dimmed(cards[i])) << "free card " << i << " in the player's turn";
  // Indices count from 0, so 1 and 2 are the second and third cards, the covered ones.
  for (int i : {1, 2}) {
    EXPECT_TRUE(dimmed(cards[i])) << "covered card " << i;
    EXPECT_FLOAT_EQ(dimAlpha(cards[i]), cue(cards[i]).coveredAlpha) << "covered cards are the darkest";
  }

  scene.board->checkeTurn(false);
  runFor(0.05);
  for (auto* c : cards) EXPECT_TRUE(dimmed(c)) << c->name() << " in the enemy's turn";
  // Card 0 has no blocker, so the enemy's turn is the only reason for its dimming and the waiting
  // value applies.
  EXPECT_FLOAT_EQ(dimAlpha(cards[0]), cue(cards[0]).waitingAlpha);
}

struct RefusedCase {
  const char* name;
  bool playersTurn;
  int card;
  bool covered;
};

TEST_F(CardPlayCueTest, ATapThatCannotPlayShakesAndSoundsAndChangesNothing) {
  const RefusedCase cases[] = {
      {"a covered card in the player's turn", true, 1, true},
      {"a free card in the enemy's turn", false, 0, false},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene.board->checkeTurn(c.playersTurn);
    runFor(0.05);
    const bool userTurn = GameManagement::UserTurn;
    const int sounds = refusedSounds();
    const auto* number = cards[c.card]->get<CardScript>()->CardNumber->node().get<platform::UiRect>();
    const platform::Vec3 cardAt = cards[c.card]->position();

    tap(cards[c.card]);
    EXPECT_FALSE(cards[c.card]->get<CardScript>()->played());
    EXPECT_EQ(GameManagement::UserTurn, userTurn) << "the turn is untouched";
    EXPECT_EQ(scene.board->cardButtons.size(), 5u);
    EXPECT_EQ(refusedSounds(), sounds + 1);
    EXPECT_TRUE(cue(cards[c.card]).shaking());
    runFor(0.03);
    EXPECT_NE(number->anchoredPosition().x, 0) << "the number swings";
    // The same answer whatever the reason: a covered card's darker shade lifts to the
    // lighter one while it shakes, so the swing shows as plainly.
    EXPECT_TRUE(dimmed(cards[c.card]));
    EXPECT_FLOAT_EQ(dimAlpha(cards[c.card]), cue(cards[c.card]).waitingAlpha);
    EXPECT_EQ(cards[c.card]->position(), cardAt) << "while the card itself, with its trigger area, stays put";
    runFor(0.4);
    EXPECT_FALSE(cue(cards[c.card]).shaking());
    EXPECT_EQ(number->anchoredPosition().x, 0) << "and comes back to rest";
    const CardPlayCue& shade = cue(cards[c.card]);
    EXPECT_FLOAT_EQ(dimAlpha(cards[c.card]), c.covered ? shade.coveredAlpha : shade.waitingAlpha) << "under its own shade";
  }
}

TEST_F(CardPlayCueTest, APlayableCardPlaysWithoutTheRefusal) {
  scene.board->checkeTurn(true);
  runFor(0.05);
  const platform::Vec3 before = cards[0]->position();
  tap(cards[0]);
  EXPECT_TRUE(cards[0]->get<CardScript>()->played());
  EXPECT_FALSE(cue(cards[0]).shaking());
  EXPECT_EQ(refusedSounds(), 0);
  EXPECT_FALSE(dimmed(cards[0])) << "a played card shrinks away undimmed";
  // The card shrinks where it lies, so its position is the same after the play.
  EXPECT_EQ(cards[0]->position(), before);
}

}  // namespace
}  // namespace game::testing

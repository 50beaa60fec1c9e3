#include "board_scene.h"

#include "match/card_script.h"
#include "match/game_management.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::testing {
namespace {

class CardBoardTest : public GameFixture {
 protected:
  void load(platform::Vec2 panelSize = {2000, 2000}) {
    engine().registerScene(10, "board", [this, panelSize](platform::World& w) { scene = buildBoardScene(w, panelSize); });
    engine().loadSceneNow(10);
    runFor(0.05);  // start steps
  }
  CardGenerator& board() { return *scene.board; }
  // Shows `cards` as the first set and waits until it is laid out and started.
  void showSet(const std::string& cards) {
    board().CardNumber1 = cards;
    board().NextCardSet(false);
    runFor(1.1);
  }
  static platform::Vec2 position(platform::Node& card) { return card.get<platform::UiRect>()->anchoredPosition(); }
  BoardScene scene;
};

TEST_F(CardBoardTest, LaysOutFourFourAndOneOnTheDefaultGrid) {
  load();
  board().CardNumber1 = "1 2 3 4 5 6 7 8 9";
  board().NextCardSet(false);
  EXPECT_EQ(board().cardsPerRow, (std::vector<int>{4, 4, 1}));
  EXPECT_FLOAT_EQ(board().CalculateTotalHeight(), 550);
  EXPECT_FLOAT_EQ(board().CalculateTotalWidth(), 400);
  EXPECT_TRUE(board().cardButtons.empty()) << "the set appears one second after the request";
  runFor(1.6);  // laid out, grown in

  const auto cards = liveCards(board());
  ASSERT_EQ(cards.size(), 9u);
  const float xs[] = {-150, -50, 50, 150};
  for (int i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(position(*cards[i]).x, xs[i % 4]) << i;
    EXPECT_FLOAT_EQ(position(*cards[i]).y, i < 4 ? 150.0f : 0.0f) << i;
  }
  EXPECT_FLOAT_EQ(position(*cards[8]).x, 0) << "the single card is centred";
  EXPECT_FLOAT_EQ(position(*cards[8]).y, -150);
  const platform::Vec2 size = cards[0]->get<platform::UiRect>()->size();
  EXPECT_NEAR(size.x, 80, 1e-3);
  EXPECT_NEAR(size.y, 120, 1e-3);
  EXPECT_EQ(cards[8]->name(), "Card_9");
  EXPECT_EQ(cards[0]->get<CardScript>()->CarLayer, 1);
  EXPECT_EQ(cards[8]->get<CardScript>()->CarLayer, 3);
  EXPECT_EQ(cards[3]->get<platform::UiImage>()->sprite(), "card/4");
  EXPECT_EQ(scene.setLabel->text(), "Cards 1/0") << "the count comes from settotalCard";
}

TEST_F(CardBoardTest, ANarrowPanelScalesSlotsAndTheNextSetKeepsTheSize) {
  load({200, 1000});
  showSet("1 2 3 4");  // 400 wide in a 200 panel: everything halves
  EXPECT_FLOAT_EQ(board().cardSize.x, 50);
  EXPECT_FLOAT_EQ(board().cardSize.y, 75);
  board().CardNumber2 = "5";
  board().NextCardSet(false);
  runFor(1.6);
  EXPECT_FLOAT_EQ(board().cardSize.x, 50) << "a later, smaller set keeps the reduced size";
  const auto cards = liveCards(board());
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_NEAR(cards[0]->get<platform::UiRect>()->size().x, 40, 1e-3);
}

// Two turns opening on an empty board within the second before a set arrives: the second
// request joins the first, so the set comes once and the one after it is not skipped.
TEST_F(CardBoardTest, OverlappingRequestsForTheNextSetCoalesce) {
  load();
  board().CardNumber1 = "1";
  board().CardNumber2 = "2 3";
  board().CardNumber3 = "4 5 6";
  board().settotalCard();
  board().NextCardSet(false);
  runFor(0.5);
  board().NextCardSet(true);  // a turn opened on the still empty board
  runFor(1.2);
  EXPECT_EQ(board().cardNumberIndex, 1);
  EXPECT_EQ(liveCards(board()).size(), 1u) << "one set laid out once";
  EXPECT_EQ(board().cardButtons.size(), 1u);
  EXPECT_EQ(loggedCount("card num 1"), 1);
  EXPECT_EQ(loggedCount("card num 2"), 0);

  board().NextCardSet(false);
  runFor(0.3);
  board().NextCardSet(false);
  runFor(1.0);
  EXPECT_EQ(board().cardNumberIndex, 2);
  EXPECT_EQ(liveCards(board()).size(), 2u) << "the second set, not the third";
  EXPECT_EQ(scene.setLabel->text(), "Cards 2/3");
}

TEST_F(CardBoardTest, AnEmptySetEndsTheSequenceWhileTheLabelCountsEveryFilledString) {
  load();
  board().CardNumber1 = "1 2";
  board().CardNumber2 = "";
  board().CardNumber3 = "3";
  board().NextCardSet(false);
  board().settotalCard();
  runFor(1.2);
  EXPECT_EQ(scene.setLabel->text(), "Cards 1/2");
  board().NextCardSet(true);
  runFor(1.2);
  EXPECT_EQ(board().cardNumberIndex, 1) << "no further set after the empty one";
  EXPECT_TRUE(liveCards(board()).empty());
  EXPECT_TRUE(logged("check for Win and lose")) << "the end-of-match check follows";
}

TEST_F(CardBoardTest, AnEmptyFirstStringShowsNoSetAtAll) {
  load();
  board().CardNumber1 = "";
  board().CardNumber2 = "1 2";
  board().NextCardSet(false);
  runFor(1.2);
  EXPECT_EQ(board().cardNumberIndex, 0);
  EXPECT_TRUE(board().cardObjects.empty());
  EXPECT_FALSE(logged("card num 2"));
}

TEST_F(CardBoardTest, ThePlayersTapIsIgnoredWhileItIsNotThePlayersTurn) {
  load();
  showSet("1 2");
  GameManagement::UserTurn = false;
  platform::Node* card = liveCards(board())[0];
  card->get<platform::UiButton>()->press();
  runFor(0.6);
  EXPECT_FALSE(card->destroying());
  EXPECT_EQ(card->localScale().x, 1.0f);
  EXPECT_EQ(board().cardButtons.size(), 2u);

  GameManagement::UserTurn = true;
  card->get<platform::UiButton>()->press();
  EXPECT_FALSE(GameManagement::UserTurn);
  EXPECT_EQ(board().cardButtons.size(), 1u) << "the played card leaves the board at once";
  EXPECT_TRUE(logged("IDs match. Executing PowerCheck logic..."));
  EXPECT_TRUE(logged("IDs do not match. No action taken.")) << "the other card hears the play too";
}

TEST_F(CardBoardTest, ABoardButtonWithoutACardIsRefused) {
  load();
  platform::Node& stray = world().createNode("Stray");
  auto& b = stray.add<platform::UiButton>();
  board().OnCardClicked(b, false);
  EXPECT_TRUE(log().contains("No CardScript component found on clicked button.", platform::LogLevel::Error));
}

TEST_F(CardBoardTest, PlayingTheLastCardAsksForTheNextSetAtOnce) {
  load();
  board().CardNumber1 = "1";
  board().CardNumber2 = "2 3";
  board().NextCardSet(false);
  runFor(1.2);
  GameManagement::UserTurn = true;
  liveCards(board())[0]->get<platform::UiButton>()->press();
  EXPECT_TRUE(logged("Enemy's card buttons are empty"));
  EXPECT_TRUE(board().setPending());
  EXPECT_EQ(board().cardNumberIndex, 2);
  runFor(1.2);
  EXPECT_EQ(liveCards(board()).size(), 2u);
}

// An enemy turn with nothing playable: three attempts a second apart after the opening
// wait, then the end-of-match check (which does nothing while cards remain).
TEST_F(CardBoardTest, TheEnemyRetriesThreeTimesThenChecksTheEnd) {
  load();
  showSet("1 2");
  for (auto& b : board().cardButtons) b->setInteractable(false);
  GameManagement::UserTurn = false;
  const double start = now();
  board().EnemyPlayerTurn(3);
  runFor(2.9);
  EXPECT_FALSE(logged("Attempt 1: No interactable button found, retrying..."));
  runUntil([&] { return logged("No interactable button found after retrying."); }, 5);
  const auto& lines = log().captured();
  std::vector<double> at;
  for (const auto& l : lines)
    if (l.text.starts_with("Attempt ")) at.push_back(l.gameTime - start);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 3.0, 0.02);
  EXPECT_NEAR(at[1], 4.0, 0.02);
  EXPECT_NEAR(at[2], 5.0, 0.02);
  runFor(1.1);
  EXPECT_TRUE(logged("check for Win and lose"));
  EXPECT_FALSE(scene.ui->resultShown()) << "cards remain and both towers stand";
}

// The pile: a card covered by two cards of the row below is playable only once both are
// gone; cards of its own row never block it.
TEST_F(CardBoardTest, ACardCoveredByTwoCardsOfTheNextRowWaitsForBoth) {
  load();
  board().spacing = {0, -60};  // rows overlap by 30 of the cards' 120 pixels
  showSet("1 2 3 4 5");         // 4 on top, the fifth centred below, over cards 2 and 3
  runFor(0.2);
  auto cards = liveCards(board());
  ASSERT_EQ(cards.size(), 5u);
  auto playable = [](platform::Node* n) { return n->get<platform::UiButton>()->interactable(); };
  EXPECT_TRUE(playable(cards[0]));
  EXPECT_FALSE(playable(cards[1]));
  EXPECT_FALSE(playable(cards[2]));
  EXPECT_TRUE(playable(cards[3]));
  EXPECT_TRUE(playable(cards[4]));
  EXPECT_EQ(cards[1]->get<CardScript>()->AttechCardList.size(), 1u);

  // The enemy's pick only ever finds uncovered cards.
  for (int i = 0; i < 20; ++i) {
    auto b = board().GetInteractableButton();
    ASSERT_TRUE(b);
    EXPECT_NE(&b->node(), cards[1]);
    EXPECT_NE(&b->node(), cards[2]);
  }

  GameManagement::UserTurn = true;
  cards[4]->get<platform::UiButton>()->press();
  runFor(0.5);
  EXPECT_TRUE(playable(cards[1]));
  EXPECT_TRUE(playable(cards[2]));
}

TEST_F(CardBoardTest, ACardOverlappedByTwoLaterCardsNeedsBothGone) {
  load();
  board().spacing = {-40, -60};  // neighbours in a row overlap too, which never blocks
  showSet("1 2 3 4 5 6");         // rows of 4 and 2
  runFor(0.2);
  auto cards = liveCards(board());
  ASSERT_EQ(cards.size(), 6u);
  // Row 2 holds two cards centred under the four: at x = -30 and 30 (width 80 each, pitch
  // 60); card 2 (x = -30) and card 3 (x = 30) of the top row sit over both.
  CardScript* covered = cards[1]->get<CardScript>();
  ASSERT_EQ(covered->AttechCardList.size(), 2u);
  GameManagement::UserTurn = true;
  cards[4]->get<platform::UiButton>()->press();
  runFor(0.5);
  EXPECT_FALSE(cards[1]->get<platform::UiButton>()->interactable()) << "one blocker is left";
  GameManagement::UserTurn = true;
  cards[5]->get<platform::UiButton>()->press();
  runFor(0.5);
  EXPECT_TRUE(cards[1]->get<platform::UiButton>()->interactable());
  EXPECT_TRUE(cards[0]->get<platform::UiButton>()->interactable()) << "its own row never blocked it";
}

TEST_F(CardBoardTest, StarsFollowTheCardsUpgradeLevel) {
  store().setInt("Card2_Level", 5);
  store().setInt("Card3_Level", 9);  // beyond the top level (a damaged store)
  load();
  showSet("1 2 3");
  runFor(0.05);
  const auto cards = liveCards(board());
  auto starsShown = [](platform::Node* card) {
    int n = 0;
    for (auto& s : card->get<CardScript>()->StarObj) n += s->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(starsShown(cards[0]), 0) << "no key yet: level 0";
  EXPECT_EQ(starsShown(cards[1]), 5) << "level 5 shows all five stars";
  EXPECT_EQ(starsShown(cards[2]), 5) << "never more stars than the card has";
  EXPECT_EQ(cards[1]->get<CardScript>()->CardNumber->text(), "2");
  EXPECT_EQ(cards[1]->get<CardScript>()->uniqueID.size(), 36u);
}

}  // namespace
}  // namespace game::testing

// A card held down (or rested on with the mouse) tells what it does, beside it, and is not
// played; a tap still plays it.
#include "game_fixture.h"

#include "match/card_hold_info.h"
#include "match/card_script.h"
#include "match/turn_manager.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class CardHoldInfoTest : public GameFixture {
 protected:
  // Level 6 opens with a pile: covered cards and playable ones.
  CardHoldInfoTest() : GameFixture(3) {}

  CardHoldInfo& info() { return *world().findComponent<CardHoldInfo>(); }
  platform::Vec2 canvasPointOf(const platform::UiButton& b) {
    const platform::Vec3 p = b.node().position();
    return {p.x, p.y};
  }
  // The board's card, playable or covered, once the player's first turn is open.
  platform::UiButton* card(bool playable) {
    // Returns the first card whose button state matches, or null when the board has none of that
    // kind.
    for (const auto& b : CardGenerator::Instance->cardButtons)
      if (b->interactable() == playable) return b.get();
    return nullptr;
  }
  void openPlayersTurn() {
    loadBattle(6);
    const platform::Node* dial = world().find("ArrowDial");
    // UserTurn alone is not enough, because it is already true when the board starts. The running
    // timer and the hidden dial show that the opening is over and the turn has really begun.
    ASSERT_TRUE(runUntil([&] {
      return GameManagement::UserTurn && TurnManager::Instance->timerRunning() && !dial->activeInHierarchy();
    }, 80));
    runFor(0.6);  // the cards have grown to their size
  }
  struct Box {
    platform::Vec2 min, max;
  };
  static Box boxOf(const platform::Node& n) {
    // Starts inside out, with min huge and max hugely negative, so the first corner replaces both.
    Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const auto& c : n.get<platform::UiRect>()->worldCorners()) {
      b.min = glm::min(b.min, platform::Vec2{c.x, c.y});
      b.max = glm::max(b.max, platform::Vec2{c.x, c.y});
    }
    return b;
  }
};

TEST_F(CardHoldInfoTest, AHeldCardTellsWhatItDoesBesideItAndIsNotPlayed) {
  openPlayersTurn();
  // Both holds happen in the same turn. That works only because a hold plays nothing, which leaves
  // the turn open for the second pass and for the tap at the end.
  for (const bool playable : {true, false}) {
    SCOPED_TRACE(playable ? "a playable card" : "a covered card");
    platform::UiButton* held = card(playable);
    ASSERT_NE(held, nullptr);
    const int id = held->node().get<CardScript>()->CardId;
    const size_t cards = CardGenerator::Instance->cardButtons.size();
    engine().input().queuePress(canvasPointOf(*held), true);
    // A full second counts as a hold, while the 0.1 seconds used further down counts as a tap.
    runFor(1.0);
    ASSERT_EQ(info().shownCard(), id);
    const platform::Node& panel = *info().panel;
    ASSERT_TRUE(panel.activeInHierarchy());
    EXPECT_EQ(info().words->text(), info().describe(id));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(info().words->text().rfind(std::to_string(id) + " \u00b7 ", 0), 0u) << "it starts with the number";
    const Box line = boxOf(panel), face = boxOf(held->node());
    // The panel must lie wholly to one vertical side of the card, with half a unit allowed for
    // rounding.
    EXPECT_TRUE(line.max.y <= face.min.y + 0.5f || line.min.y >= face.max.y - 0.5f) << "the line covers its card";

    engine().input().queueRelease();
    runFor(0.1);
    EXPECT_FALSE(panel.activeInHierarchy());
    EXPECT_EQ(CardGenerator::Instance->cardButtons.size(), cards) << "a hold plays nothing";
    EXPECT_TRUE(GameManagement::UserTurn);
  }

  platform::UiButton* tapped = card(true);
  engine().input().queuePress(canvasPointOf(*tapped), true);
  runFor(0.1);
  engine().input().queueRelease();
  runFor(0.1);
  // Playing a card closes the player's turn at once, so the cleared flag shows that the tap was
  // taken.
  EXPECT_FALSE(GameManagement::UserTurn) << "a tap still plays the card";
  EXPECT_EQ(info().shownCard(), 0);
}

}  // namespace
}  // namespace game::testing

#include "game_fixture.h"

#include "match/game_management.h"
#include "match/turn_manager.h"
#include "platform/core/node.h"
#include "platform/ui/ui_text.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class TurnTimerDisplayTest : public GameFixture {
 protected:
  TurnTimerDisplayTest() : GameFixture(3) {}
};

// A player who lets the turn run out sees it coming and sees it happen: the last seconds in
// the warning colour, then the notice for a moment, and the timer at rest again.
TEST_F(TurnTimerDisplayTest, TheLastSecondsWarnAndATimeoutIsShown) {
  loadBattle(1);
  runFor(0.05);  // the scene has started
  auto& turns = *TurnManager::Instance;
  auto shows = [&](const char* text) { return GameManagement::UserTurn && turns.timerText->text() == text; };
  ASSERT_TRUE(runUntil([&] { return shows("10"); }, 120)) << "a player turn counts down";
  EXPECT_EQ(turns.timerText->color(), turns.normalColor);
  EXPECT_FALSE(turns.timeUpNotice->activeSelf());

  ASSERT_TRUE(runUntil([&] { return shows("3"); }, 10));
  EXPECT_EQ(turns.timerText->color(), turns.warningColor);

  ASSERT_TRUE(runUntil([&] { return turns.timeUpNotice->activeSelf(); }, 5)) << "the turn runs out on screen";
  EXPECT_EQ(turns.timerText->node().localScale().x, 1.0f) << "the pulse ends with the turn";
  runFor(turns.timeUpNoticeSeconds + 0.2);
  EXPECT_FALSE(turns.timeUpNotice->activeSelf()) << "the notice goes after a moment";
}

}  // namespace
}  // namespace game::testing

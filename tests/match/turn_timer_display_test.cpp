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

// A turn runs out on the frame whose game time reaches its length, as a wait of that length
// would end: 20 s is 2,400 frames at 120 fps, not one more, and as many seconds at every rate.
TEST_F(TurnTimerDisplayTest, ATurnRunsOutOnTheFrameItsTimeIsReached) {
  struct Case {
    int fps;
    float seconds;
    long frames;
  };
  const Case cases[] = {
      {60, 20, 1200}, {100, 20, 2000}, {120, 20, 2400}, {144, 20, 2880},
      {100, 0.15f, 15},  // 0.15f is a hair over 0.15 s: still the 15th frame
      {144, 7.3f, 1052},  // 1051.2 frames: the first frame past it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.seconds << " s at " << c.fps << " fps");
    const double dt = 1.0 / c.fps;
    auto& turns = world().createNode("turns").add<TurnManager>();
    turns.turnTime = c.seconds;
    engine().frame(dt);  // its start step
    const int timeUpsBefore = TurnHandOver::counts().of(HandOverKind::TimeUp);
    turns.StartTurnTimer();
    long frames = 0;
    while (turns.timerRunning() && frames < 2 * c.frames) {
      engine().frame(dt);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(TurnHandOver::counts().of(HandOverKind::TimeUp) - timeUpsBefore, 1) << "the turn passed once";
    world().destroy(turns.node());
    engine().frame(dt);
  }
}

}  // namespace
}  // namespace game::testing

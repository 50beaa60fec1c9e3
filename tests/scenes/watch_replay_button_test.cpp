// "Watch replay" on the result screens: there only where the program can show a replay (the
// window and the browser page; not headless runs), and a tap on it asks the program for the
// replay without leaving the result screen by itself.
#include "game_fixture.h"

#include "match/match_referee.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class WatchReplayButtonTest : public GameFixture {};

TEST_F(WatchReplayButtonTest, OnBothResultScreensOnlyWhenOfferedAndATapAsksForTheReplay) {
  struct Case {
    bool offered;
    bool win;
    const char* button;
  };
  for (const Case c : {Case{false, true, "WinReplayBtn"}, Case{false, false, "LossReplayBtn"},
                       Case{true, true, "WinReplayBtn"}, Case{true, false, "LossReplayBtn"}}) {
    SCOPED_TRACE(c.button + std::string(c.offered ? " offered" : " not offered"));
    UIManager::ReplayOffered = c.offered;
    int asked = 0;
    const platform::Connection watch = UIManager::WatchReplayPressed.subscribe([&asked] { ++asked; });
    loadBattle(1);
    runFor(0.5);
    MatchReferee::Instance->towerEmptied(c.win);
    runFor(1.5);
    const platform::Node* node = world().find(c.button);
    if (!c.offered) {
      EXPECT_EQ(node, nullptr);
      continue;
    }
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->activeInHierarchy());
    const int loads = engine().sceneLoads();
    const platform::Vec3 at = node->position();
    engine().input().queueCanvasTap({at.x, at.y});
    engine().frame(1.0 / 120);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(engine().sceneLoads(), loads);  // the program decides what happens next
  }
}

}  // namespace
}  // namespace game::testing

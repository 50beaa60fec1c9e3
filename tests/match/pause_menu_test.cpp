#include "game_fixture.h"

#include "app/window/back_key.h"
#include "match/match_referee.h"
#include "match/turn_manager.h"
#include "match/ui_manager.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game::testing {
namespace {

// The item's rectangle in canvas coordinates (the battle canvas draws without rotation).
platform::Rect canvasRect(const platform::UiDrawItem& item) {
  const auto a = item.matrix * glm::vec4(item.rect.min.x, item.rect.min.y, 0, 1);
  const auto b = item.matrix * glm::vec4(item.rect.max.x, item.rect.max.y, 0, 1);
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

bool overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class PauseMenuTest : public GameFixture {
 protected:
  PauseMenuTest() : GameFixture(3) {}

  // A tap where the button is drawn, and one frame for it to land.
  void tap(const platform::Ref<platform::UiButton>& button) {
    const platform::Vec3 at = button->node().position();
    engine().input().queueCanvasTap({at.x, at.y});
    engine().frame(1.0 / 120.0);
  }
  std::string timerText() { return TurnManager::Instance->timerText->text(); }
  // The match goes on behind what is open, so the turn timer counts on and nothing drawn
  // after it covers it.
  void expectTimerInSightAndRunning(const char* what) {
    SCOPED_TRACE(what);
    const std::string before = timerText();
    runFor(1.5);
    EXPECT_NE(timerText(), before) << "the turn timer runs on";
    const platform::Node* timerNode = &TurnManager::Instance->node();
    const auto* canvas = world().find("BattleCanvas")->get<platform::Canvas>();
    const auto items = platform::collectUiDrawItems(*canvas);
    const auto timer =
        std::find_if(items.begin(), items.end(), [&](const platform::UiDrawItem& i) { return i.node == timerNode; });
    ASSERT_NE(timer, items.end()) << "the timer is drawn";
    const platform::Rect timerRect = canvasRect(*timer);
    for (auto it = timer + 1; it != items.end(); ++it)
      EXPECT_FALSE(overlap(canvasRect(*it), timerRect)) << it->node->name() << " is drawn over the turn timer";
  }
};

// The match goes on behind the menu, so a player who opens it must still see the turn
// running out: the timer is drawn, nothing drawn after it covers it, and it counts on.
TEST_F(PauseMenuTest, TurnTimerStaysInSightAndRunsWhileTheMenuIsOpen) {
  loadBattle(1);
  runFor(0.05);  // the scene has started
  auto timerText = [] { return TurnManager::Instance->timerText->text(); };
  ASSERT_TRUE(runUntil([&] { return !timerText().empty(); }, 30)) << "a turn opens";

  auto& ui = *UIManager::Instance;
  const platform::Vec3 at = ui.PauseBtn->node().position();
  engine().input().queueCanvasTap({at.x, at.y});
  engine().frame(1.0 / 120.0);
  ASSERT_TRUE(ui.PauseMenuObj->activeInHierarchy());

  expectTimerInSightAndRunning("the menu open");
  const auto* canvas = world().find("BattleCanvas")->get<platform::Canvas>();
  const auto items = platform::collectUiDrawItems(*canvas);
  const platform::Node* timerNode = &TurnManager::Instance->node();
  const auto timer =
      std::find_if(items.begin(), items.end(), [&](const platform::UiDrawItem& i) { return i.node == timerNode; });
  EXPECT_NE(std::find_if(items.begin(), timer,
                         [&](const platform::UiDrawItem& i) { return i.node == ui.PauseMenuObj.get(); }),
            timer)
      << "the menu's backdrop lies below the timer";
}

// HOME in the menu asks before it ends the match; the match runs on behind the question as
// behind the menu; NO (or the back key) goes back to the menu, YES goes home, and a result
// that comes while it asks closes it with the menu.
TEST_F(PauseMenuTest, HomeAsksFirstAndNoGoesBackToTheMenuOfTheRunningMatch) {
  loadBattle(1);
  runFor(0.05);
  ASSERT_TRUE(runUntil([&] { return !timerText().empty(); }, 30)) << "a turn opens";
  auto& ui = *UIManager::Instance;
  const platform::Node& ask = *ui.LeaveConfirmObj;
  const auto asks = [&] {
    UIManager& now = *UIManager::Instance;
    tap(now.PauseBtn);
    tap(now.PauseHomeBtn);
    ASSERT_TRUE(now.LeaveConfirmObj->activeInHierarchy());
  };

  asks();
  EXPECT_EQ(engine().activeScene(), scenes::kBattleScene) << "HOME alone leaves nothing";
  expectTimerInSightAndRunning("the question open");
  tap(ui.ClosePauseBtn);  // under the question: its backdrop takes the tap
  EXPECT_TRUE(ask.activeInHierarchy());
  tap(ui.LeaveNoBtn);
  EXPECT_FALSE(ask.activeInHierarchy());
  EXPECT_TRUE(ui.ClosePauseBtn->acceptsTaps()) << "back in the menu";

  tap(ui.PauseHomeBtn);
  app::pressBack(engine());
  EXPECT_FALSE(ask.activeInHierarchy()) << "the back key answers NO";
  EXPECT_TRUE(ui.PauseMenuObj->activeInHierarchy());
  tap(ui.ClosePauseBtn);

  asks();
  MatchReferee::Instance->towerEmptied(true);
  runFor(0.1);
  EXPECT_FALSE(ui.PauseMenuObj->activeSelf());
  EXPECT_FALSE(ask.activeSelf()) << "closed with the menu, so the next menu opens as a menu";
  ASSERT_TRUE(ui.WinCanvas->activeInHierarchy());

  loadBattle(1);
  runFor(0.5);
  asks();
  tap(UIManager::Instance->LeaveYesBtn);
  runFor(0.1);
  EXPECT_EQ(engine().activeScene(), scenes::kHomeScene);
}

}  // namespace
}  // namespace game::testing

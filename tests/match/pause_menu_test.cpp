#include "game_fixture.h"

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

  const std::string before = timerText();
  runFor(1.5);
  EXPECT_NE(timerText(), before) << "the turn timer runs on while the menu is open";

  const platform::Node* timerNode = &TurnManager::Instance->node();
  const auto* canvas = world().find("BattleCanvas")->get<platform::Canvas>();
  const auto items = platform::collectUiDrawItems(*canvas);
  const auto timer =
      std::find_if(items.begin(), items.end(), [&](const platform::UiDrawItem& i) { return i.node == timerNode; });
  ASSERT_NE(timer, items.end()) << "the timer is drawn";
  const platform::Rect timerRect = canvasRect(*timer);
  for (auto it = timer + 1; it != items.end(); ++it)
    EXPECT_FALSE(overlap(canvasRect(*it), timerRect)) << it->node->name() << " is drawn over the turn timer";
  EXPECT_NE(std::find_if(items.begin(), timer,
                         [&](const platform::UiDrawItem& i) { return i.node == ui.PauseMenuObj.get(); }),
            timer)
      << "the menu's backdrop lies below the timer";
}

}  // namespace
}  // namespace game::testing

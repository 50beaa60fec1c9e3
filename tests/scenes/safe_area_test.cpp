// On a phone whose notch and home bar cover the screen's edges (the safe insets), every screen
// of the game keeps what it draws out of them: the home screen and its menus, the battle's HUD
// and board, the match menu, the result screens and a replay's controls. Only backdrops that
// span the whole window run under the notch. Each screen is opened in turn and everything drawn
// on it is measured in window pixels, scale included.
#include "game_fixture.h"
#include "ui_bounds.h"

#include "match/first_match_hints.h"
#include "match/match_referee.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/replay_overlay.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

struct Phone {
  const char* name;
  platform::Vec2 size;  // window pixels
  platform::ScreenInsets insets;
};

class SafeAreaTest : public GameFixture, public ::testing::WithParamInterface<Phone> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine().setScreenSize(GetParam().size);
    engine().setSafeInsets(GetParam().insets);
  }
  // The part of the window nothing covers, in window pixels (y down).
  platform::Rect clearPart() const {
    const Phone& p = GetParam();
    return {{p.insets.left, p.insets.top}, {p.size.x - p.insets.right, p.size.y - p.insets.bottom}};
  }
  // Measures everything drawn on the screen canvases now; returns how many elements.
  int checkScreen(const std::string& screen) {
    platform::layoutCanvas(world());
    const platform::Vec2 window = GetParam().size;
    const platform::Rect clear = clearPart();
    const platform::Rect allowed{clear.min - platform::Vec2{0.5f, 0.5f}, clear.max + platform::Vec2{0.5f, 0.5f}};
    int measured = 0;
    for (platform::Node* root : world().roots()) {
      forEachDrawn(*root, [&](const platform::Node& node) {
        const platform::Canvas* canvas = platform::rootCanvasOf(node);
        if (!canvas || canvas->worldSpace) return;
        platform::Rect box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const auto& c : node.get<platform::UiRect>()->worldCorners()) {
          const platform::Vec2 p = canvas->canvasToScreen({c.x, c.y});
          box.min = glm::min(box.min, p);
          box.max = glm::max(box.max, p);
        }
        // A backdrop: it spans the window, notch and all.
        if (box.min.x <= 0.5f && box.min.y <= 0.5f && box.max.x >= window.x - 0.5f && box.max.y >= window.y - 0.5f)
          return;
        ++measured;
        EXPECT_TRUE(inside(box, allowed)) << screen << ": " << node.name() << " spans (" << box.min.x << ", "
                                          << box.min.y << ") to (" << box.max.x << ", " << box.max.y
                                          << "), the clear part (" << clear.min.x << ", " << clear.min.y << ") to ("
                                          << clear.max.x << ", " << clear.max.y << ")";
      });
    }
    return measured;
  }
  template <typename Visit>
  void forEachDrawn(const platform::Node& node, const Visit& visit) {
    if (!node.activeInHierarchy()) return;
    const auto* image = node.get<platform::UiImage>();
    const auto* text = node.get<platform::UiText>();
    const bool drawn = (image && image->color().a > 0) || (text && !text->text().empty() && text->color().a > 0);
    if (drawn && node.get<platform::UiRect>()) visit(node);
    for (const platform::Node* child : node.children()) forEachDrawn(*child, visit);
  }
  void press(const char* name) {
    platform::Node* node = world().find(name);
    ASSERT_NE(node, nullptr) << name;
    ASSERT_TRUE(node->get<platform::UiButton>()->press()) << name;
  }
};

TEST_P(SafeAreaTest, HomeScreenAndItsMenusKeepOutOfTheInsets) {
  loadHome();
  runFor(4);  // the hero has grown in and brought in the buttons
  EXPECT_GE(checkScreen("home"), 8);
  press("SettingsBtn");
  runFor(1);
  EXPECT_GE(checkScreen("home with the settings open"), 14);
  press("CardUpgrade");
  runFor(1.5);
  EXPECT_GE(checkScreen("upgrade menu"), 20);
}

TEST_P(SafeAreaTest, BattleHudBoardMenuAndResultsKeepOutOfTheInsets) {
  UIManager::ReplayOffered = true;
  FirstMatchHints::Allowed = true;  // the hint strip under the HUD as well
  loadBattle(1);
  const platform::Node* banner = world().find("BattleCanvas")->findChild("TurnBanner");
  ASSERT_TRUE(runUntil([&] { return banner->activeInHierarchy(); }, 25));  // the first turn is open
  runFor(1);
  EXPECT_GE(checkScreen("player's turn"), 12);
  press("PauseBtn");
  runFor(1);
  EXPECT_GE(checkScreen("menu"), 8);
  press("ClosePauseBtn");
  runFor(0.5);
  MatchReferee::Instance->towerEmptied(true);
  runFor(1.5);
  EXPECT_GE(checkScreen("win screen"), 10);
}

TEST_P(SafeAreaTest, LossScreenKeepsOutOfTheInsets) {
  UIManager::ReplayOffered = true;
  loadBattle(1);
  runFor(0.5);
  MatchReferee::Instance->towerEmptied(false);
  runFor(1.5);
  EXPECT_GE(checkScreen("loss screen"), 10);
}

TEST_P(SafeAreaTest, ReplayControlsKeepOutOfTheInsets) {
  loadBattle(1);
  runFor(0.5);
  const scenes::ReplayOverlay overlay = scenes::addReplayOverlay(world(), "BACK");
  runFor(0.1);
  EXPECT_GE(checkScreen("replay playing"), 5);
  overlay.paused->setActive(true);
  EXPECT_GE(checkScreen("replay paused"), 8);
  overlay.paused->setActive(false);
  overlay.ended->setActive(true);
  EXPECT_GE(checkScreen("replay at its end"), 8);
}

// 390 x 844 points at 3 pixels a point with a tall phone's notch (47 points) and home bar (34),
// the same phone turned (the notch at one side, the bar at the bottom), and a 9:16 screen
// with a notch, where the reference only fits by shrinking.
INSTANTIATE_TEST_SUITE_P(
    NotchedPhones, SafeAreaTest,
    ::testing::Values(Phone{"portrait_390x844_x3", {1170, 2532}, {141, 0, 102, 0}},
                      Phone{"landscape_844x390_x3", {2532, 1170}, {0, 141, 63, 141}},
                      Phone{"portrait_9x16_notch", {1080, 1920}, {120, 0, 60, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing

// Every button a thumb can reach is at least 48 dp in both directions, and lies whole on the
// window, at every window shape the game supports, portrait and landscape. A window is read
// as a phone whose short side is 360 dp (the reference canvas's 1080 pixels at 3 a dp), so a
// dp is the short side over 360 window pixels. Each screen of both scenes is opened in turn
// and every button that takes taps is measured as it is drawn, scale included; on a landscape
// window every text shown is held to 12 sp the same way.
#include "game_fixture.h"

#include "match/match_referee.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/replay_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr float kThumbDp = 48;
constexpr float kTextSp = 12;
constexpr float kShortSideDp = 360;

struct Window {
  const char* name;
  platform::Vec2 size;
};

class TouchTargetTest : public GameFixture, public ::testing::WithParamInterface<Window> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine().setScreenSize(GetParam().size);
  }
  bool landscape() const { return GetParam().size.x > GetParam().size.y; }
  // Window pixels a dp, and dp a canvas unit of the canvas `node` is drawn on.
  float dpPerUnit(const platform::Node& node) const {
    const platform::Canvas* canvas = platform::rootCanvasOf(node);
    const platform::Vec2 w = GetParam().size;
    return (canvas ? canvas->scale() : 1.0f) * kShortSideDp / std::min(w.x, w.y);
  }
  // The rect lies whole on its canvas, that is on the window.
  void expectOnWindow(const platform::UiRect& rect, const std::string& what) {
    const platform::Canvas* canvas = platform::rootCanvasOf(rect.node());
    ASSERT_NE(canvas, nullptr) << what;
    const platform::Rect window = canvas->rect();
    for (const auto& c : rect.worldCorners())
      EXPECT_TRUE(window.contains({c.x - 0.5f * glm::sign(c.x), c.y - 0.5f * glm::sign(c.y)}))
          << what << " reaches out of the window at (" << c.x << ", " << c.y << ")";
  }
  void expectThumbSized(const platform::UiRect& rect, const std::string& what) {
    const auto c = rect.worldCorners();
    const float k = dpPerUnit(rect.node());
    const float width = glm::length(platform::Vec2(c[1] - c[0])) * k;
    const float height = glm::length(platform::Vec2(c[3] - c[0])) * k;
    EXPECT_GE(width, kThumbDp) << what << " is " << width << " dp wide";
    EXPECT_GE(height, kThumbDp) << what << " is " << height << " dp tall";
  }
  // Measures every button that takes taps now (and, on a landscape window, every text
  // shown); returns how many buttons there were.
  int checkButtons(const std::string& screen) {
    int measured = 0;
    for (platform::UiButton* button : world().findComponents<platform::UiButton>()) {
      if (!button->acceptsTaps()) continue;
      const auto* rect = button->node().get<platform::UiRect>();
      if (!rect) continue;
      expectThumbSized(*rect, screen + ": " + button->node().name());
      expectOnWindow(*rect, screen + ": " + button->node().name());
      ++measured;
    }
    if (landscape()) checkTexts(screen);
    return measured;
  }
  void checkTexts(const std::string& screen) {
    for (platform::UiText* text : world().findComponents<platform::UiText>()) {
      const platform::Node& node = text->node();
      if (!node.activeInHierarchy() || text->text().empty() || text->color().a <= 0) continue;
      const auto* rect = node.get<platform::UiRect>();
      if (!rect || !platform::rootCanvasOf(node) || platform::rootCanvasOf(node)->worldSpace) continue;
      const auto c = rect->worldCorners();
      const float scale = glm::length(platform::Vec3(node.worldMatrix()[1]));
      // Drawn at its font size, or smaller to fit a rect lower than that.
      const float height = std::min(text->fontSize(), glm::length(platform::Vec2(c[3] - c[0])) / std::max(scale, 1e-6f));
      const float sp = height * scale * dpPerUnit(node);
      const std::string what = screen + ": text \"" + text->text() + "\" (" + node.name() + ")";
      EXPECT_GE(sp, kTextSp) << what << " is " << sp << " sp";
      expectOnWindow(*rect, what);
    }
  }
  // The button is on screen and takes taps (checkButtons measured it).
  void expectTappable(const char* name) {
    const platform::Node* node = world().find(name);
    ASSERT_NE(node, nullptr) << name;
    EXPECT_TRUE(node->activeInHierarchy() && node->get<platform::UiButton>()->acceptsTaps()) << name;
  }
  void press(const char* name) {
    platform::Node* node = world().find(name);
    ASSERT_NE(node, nullptr) << name;
    ASSERT_TRUE(node->get<platform::UiButton>()->press()) << name;
  }
};

TEST_P(TouchTargetTest, HomeScreenButtonsFitAThumb) {
  loadHome();
  runFor(4);  // the hero has grown in and brought in the play and upgrade buttons
  EXPECT_GE(checkButtons("home"), 4);
  press("SettingsBtn");
  runFor(1);
  EXPECT_GE(checkButtons("home with the settings open"), 7);
  press("CardUpgrade");
  runFor(1);
  EXPECT_GE(checkButtons("upgrade menu"), 13);
}

// Level 20 lays out three rows of cards, the smallest the board makes them. The window
// offers "Watch replay" on the result screens, the third button of their row.
TEST_P(TouchTargetTest, BattleButtonsAndCardsFitAThumb) {
  UIManager::ReplayOffered = true;
  loadBattle(20);
  const platform::Node* banner = world().find("BattleCanvas")->findChild("TurnBanner");
  ASSERT_TRUE(runUntil([&] { return banner->activeInHierarchy(); }, 25));  // the first turn is open
  runFor(1);
  const auto& cards = CardGenerator::Instance->cardButtons;
  ASSERT_GE(cards.size(), 9u);
  EXPECT_GE(checkButtons("player's turn"), 4);
  for (const auto& card : cards) {
    // Covered cards take no taps but are the same size; measure them all.
    expectThumbSized(*card->node().get<platform::UiRect>(), card->node().name());
    expectOnWindow(*card->node().get<platform::UiRect>(), card->node().name());
  }
  press("PauseBtn");
  runFor(1);
  EXPECT_GE(checkButtons("menu"), 2);
  press("PauseHomeBtn");
  runFor(0.5);
  EXPECT_GE(checkButtons("leave question"), 4);
  expectTappable("LeaveYesBtn");
  expectTappable("LeaveNoBtn");
  press("LeaveNoBtn");
  runFor(0.5);
  press("ClosePauseBtn");
  runFor(0.5);
  MatchReferee::Instance->towerEmptied(false);
  runFor(1.5);
  EXPECT_GE(checkButtons("loss screen"), 3);
  expectTappable("LossReplayBtn");
}

TEST_P(TouchTargetTest, WinScreenButtonsFitAThumb) {
  UIManager::ReplayOffered = true;
  loadBattle(1);
  runFor(0.5);
  MatchReferee::Instance->towerEmptied(true);
  runFor(1.5);
  EXPECT_GE(checkButtons("win screen"), 3);
  expectTappable("WinReplayBtn");
}

// A replay's own buttons over the match: its pause, its speeds, its paused panel and its
// end, on the panel of a replay that differed and in the row of a result screen.
TEST_P(TouchTargetTest, ReplayButtonsFitAThumb) {
  loadBattle(1);
  runFor(0.5);
  const scenes::ReplayOverlay overlay = scenes::addReplayOverlay(world(), "BACK");
  runFor(0.1);
  EXPECT_GE(checkButtons("replay playing"), 4);
  for (const char* name : {"ReplayPauseBtn", "ReplaySpeed1xBtn", "ReplaySpeed2xBtn", "ReplaySpeed4xBtn"})
    expectTappable(name);
  overlay.paused->setActive(true);
  EXPECT_GE(checkButtons("replay paused"), 6);
  expectTappable("ReplayResumeBtn");
  expectTappable("ReplayPausedLeaveBtn");
  overlay.paused->setActive(false);
  overlay.controls->setActive(false);
  overlay.ended->setActive(true);
  EXPECT_GE(checkButtons("replay that differed, at its end"), 2);
  overlay.ended->setActive(false);
  MatchReferee::Instance->towerEmptied(true);
  runFor(1.5);
  const scenes::ReplayEndButtons end = scenes::addReplayEndButtons(world(), *world().find("WinCanvas"), "BACK");
  EXPECT_GE(checkButtons("replay's end on its result"), 4);
  EXPECT_TRUE(end.again->acceptsTaps() && end.leave->acceptsTaps());
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, TouchTargetTest,
                         ::testing::Values(Window{"portrait_9x16", {1080, 1920}}, Window{"portrait_9x16_small", {540, 960}},
                                           Window{"portrait_9x19_5", {1080, 2340}}, Window{"portrait_9x21", {720, 1680}},
                                           Window{"portrait_9x21_tall", {1080, 2520}},
                                           Window{"landscape_960x540", {960, 540}},
                                           Window{"landscape_phone_844x390", {844, 390}},
                                           Window{"landscape_16x9", {1920, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing

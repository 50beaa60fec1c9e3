// Every button a thumb can reach is at least 48 dp in both directions on a 6-inch phone:
// the reference canvas is 1080 pixels wide, an extra-extra-high density screen (3 pixels a
// dp), so 48 dp are 144 reference pixels. Each screen of both scenes is opened in turn and
// every button that takes taps is measured as it is drawn, scale included.
#include "game_fixture.h"

#include "match/match_referee.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "scenes/replay_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr float kThumbPixels = 144;  // 48 dp at 3 pixels a dp

class TouchTargetTest : public GameFixture {
 protected:
  // Measures every button that takes taps now; returns how many there were.
  int checkButtons(const std::string& screen) {
    int measured = 0;
    for (platform::UiButton* button : world().findComponents<platform::UiButton>()) {
      if (!button->acceptsTaps()) continue;
      const auto* rect = button->node().get<platform::UiRect>();
      if (!rect) continue;
      const auto c = rect->worldCorners();
      const float width = glm::length(platform::Vec2(c[1] - c[0]));
      const float height = glm::length(platform::Vec2(c[3] - c[0]));
      EXPECT_GE(width, kThumbPixels) << screen << ": " << button->node().name() << " is " << width << " wide";
      EXPECT_GE(height, kThumbPixels) << screen << ": " << button->node().name() << " is " << height << " tall";
      ++measured;
    }
    return measured;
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

TEST_F(TouchTargetTest, HomeScreenButtonsFitAThumb) {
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
TEST_F(TouchTargetTest, BattleButtonsAndCardsFitAThumb) {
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
    const auto c = card->node().get<platform::UiRect>()->worldCorners();
    EXPECT_GE(glm::length(platform::Vec2(c[1] - c[0])), kThumbPixels) << card->node().name();
    EXPECT_GE(glm::length(platform::Vec2(c[3] - c[0])), kThumbPixels) << card->node().name();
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

TEST_F(TouchTargetTest, WinScreenButtonsFitAThumb) {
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
TEST_F(TouchTargetTest, ReplayButtonsFitAThumb) {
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

}  // namespace
}  // namespace game::testing

#include "game_fixture.h"

#include "home/home_ui.h"
#include "home/open_scroll_view.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class HomeScreenTest : public GameFixture {};

TEST_F(HomeScreenTest, TheFirstRunSetsUpTheProgress) {
  loadHome();
  runFor(0.05);
  ASSERT_TRUE(HomeUI::instance);
  EXPECT_EQ(HomeUI::instance->BattleNumber->text(), "BATTLE 1");
  EXPECT_EQ(HomeUI::instance->CoinsSet->text(), "1000");
  EXPECT_EQ(store().getInt("FirstTimePlaying"), 1);
  EXPECT_EQ(store().getInt("CurrentLevel"), 1);
}

// A run begun straight in a battle stores what it won before the home screen first opens.
TEST_F(HomeScreenTest, TheFirstHomeScreenKeepsWhatAnEarlierBattleStored) {
  store().setInt("CurrentLevel", 3);
  store().setInt("Coins", 250);
  loadHome();
  runFor(0.05);
  EXPECT_EQ(HomeUI::instance->BattleNumber->text(), "BATTLE 3");
  EXPECT_EQ(HomeUI::instance->CoinsSet->text(), "1250") << "the starting purse comes on top of the winnings";
  EXPECT_EQ(store().getInt("FirstTimePlaying"), 1);
}

TEST_F(HomeScreenTest, ALaterRunKeepsTheProgressAsItIs) {
  store().setInt("FirstTimePlaying", 1);
  store().setInt("CurrentLevel", 12);
  loadHome();
  runFor(0.05);
  EXPECT_EQ(HomeUI::instance->BattleNumber->text(), "BATTLE 12");
  EXPECT_EQ(HomeUI::instance->CoinsSet->text(), "0") << "a store with the flag but no coins shows 0";
}

// The play button leads into the battle about three seconds after the tap.
TEST_F(HomeScreenTest, PlayLoadsTheBattle) {
  loadHome();
  runFor(0.05);
  ASSERT_TRUE(HomeUI::instance->PlayBtn->press());
  const double tapped = now();
  ASSERT_TRUE(runUntil([&] { return engine().activeScene() == scenes::kBattleScene; }, 5));
  EXPECT_NEAR(now() - tapped, 3.0, 0.05);
}

// Each toggle flips its setting, and its "off" mark shows exactly while the setting is not 1.
TEST_F(HomeScreenTest, TheTogglesShowTheirOffMarks) {
  store().setInt("audioprefs", 0);
  store().setInt("musicprefs", 1);
  store().setInt("vibrationprefs", 2);
  loadHome();
  runFor(0.05);
  auto& home = *HomeUI::instance;
  platform::Node* fold = world().find("SettingsBtn");
  ASSERT_NE(fold, nullptr);
  ASSERT_TRUE(fold->get<platform::UiButton>()->press());  // the toggles live in the folding panel
  EXPECT_TRUE(home.SoundOff->activeSelf());
  EXPECT_FALSE(home.MusicOff->activeSelf());
  EXPECT_TRUE(home.HapticOff->activeSelf()) << "a setting of 2 counts as off";
  home.MusicBtn->press();
  EXPECT_EQ(store().getInt("musicprefs"), 0);
  EXPECT_TRUE(home.MusicOff->activeSelf());
  home.SoundBtn->press();
  EXPECT_EQ(store().getInt("audioprefs"), 1);
  EXPECT_FALSE(home.SoundOff->activeSelf());
}

// The settings panel's flag follows the taps: a second tap while it still bounces open
// closes it, and it ends hidden.
TEST_F(HomeScreenTest, TheSettingsPanelFoldsWithTheTaps) {
  loadHome();
  runFor(0.05);
  platform::Node* fold = world().find("SettingsBtn");
  ASSERT_NE(fold, nullptr);
  auto* view = fold->get<OpenScrollView>();
  ASSERT_TRUE(fold->get<platform::UiButton>()->press());
  EXPECT_TRUE(view->isScrollViewOpen);
  EXPECT_TRUE(view->scrollView->activeSelf());
  runFor(0.2);
  ASSERT_TRUE(fold->get<platform::UiButton>()->press());
  EXPECT_FALSE(view->isScrollViewOpen);
  runFor(0.6);
  EXPECT_FALSE(view->scrollView->activeSelf());
  ASSERT_TRUE(fold->get<platform::UiButton>()->press());
  runFor(0.7);
  EXPECT_TRUE(view->scrollView->activeSelf());
  EXPECT_NEAR(view->scrollView->localScale().y, 1.0f, 1e-4);
}

// The floating picture grows in over 1.5 s and then brings in the buttons.
TEST_F(HomeScreenTest, ThePictureBringsInTheButtons) {
  loadHome();
  runFor(1.4);
  auto& play = HomeUI::instance->PlayBtn->node();
  const float before = play.localScale().x;
  runFor(0.7);
  EXPECT_GT(play.localScale().x, before);
  runFor(0.5);
  EXPECT_NEAR(play.localScale().x, 0.85f, 1e-3);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The robot and the portal are part of the play sequence, so tapping them sets it off as
// the play button does; the floating hero opens the card upgrades.
TEST_F(HomeScreenTest, TheFiguresAnswerTaps) {
  loadHome();
  runFor(0.05);
  world().find("HeroPicture")->get<platform::UiButton>()->press();
  runFor(0.4);
  EXPECT_TRUE(HomeUI::instance->UpgradeMenuGameObj->activeSelf());
  HomeUI::instance->BackHome->press();
  runFor(0.4);
  for (const char* name : {"PlayerFigure", "Portal"}) {
    ASSERT_TRUE(world().find(name)->get<platform::UiButton>()->press()) << name;
  }
  EXPECT_FALSE(HomeUI::instance->CardUpgrade->interactable());
  world().find("HeroPicture")->get<platform::UiButton>()->press();
  runFor(0.4);
  EXPECT_FALSE(HomeUI::instance->UpgradeMenuGameObj->activeSelf()) << "no upgrades once the play sequence runs";
  const double tapped = now() - 0.4;
  ASSERT_TRUE(runUntil([&] { return engine().activeScene() == scenes::kBattleScene; }, 5));
  EXPECT_NEAR(now() - tapped, 3.0, 0.05) << "the second tap did not restart the sequence";
}

}  // namespace
}  // namespace game::testing

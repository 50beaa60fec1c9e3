#include "game_fixture.h"

#include "match/game_level.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "match/ui_manager.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/services/analytics.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_text.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

// The whole loop as a player goes through it, every press a tap at the button's place:
// start scene, home, play, a battle played to a win, the next level, and home again.
class GameLoopTest : public GameFixture {
 protected:
  GameLoopTest() : GameFixture(3) {}

  // Taps the button where it is drawn; false when the tap did not reach it.
  bool tap(platform::UiButton& button) {
    const int before = button.pressCount();
    const auto ref = button.node().getRef<platform::UiButton>();
    engine().input().queueCanvasTap({button.node().position().x, button.node().position().y});
    engine().frame(1.0 / 120.0);
    return ref ? ref->pressCount() > before : true;  // a scene load took the button away
  }
  int coins() { return store().getInt("Coins", -1); }
  int level() { return store().getInt("CurrentLevel", -1); }
  std::string homeLabel(platform::Ref<platform::UiText> HomeUI::*label) { return (HomeUI::instance.get()->*label)->text(); }
};

TEST_F(GameLoopTest, StartHomePlayWinNextLevelAndHome) {
  GameManagement::AutoPlayPlayer = true;  // the player's turns pick a card by themselves
  engine().loadSceneNow(scenes::kStartScene);
  ASSERT_TRUE(runUntil([&] { return engine().activeScene() == scenes::kHomeScene && HomeUI::instance; }, 1));
  const auto& analytics = engine().services().recordingLevelAnalytics->events();
  ASSERT_FALSE(analytics.empty());
  EXPECT_EQ(analytics.front().kind, platform::LevelEventKind::Initialized);

  runFor(2.2);  // the hero grows in and brings the buttons
  EXPECT_EQ(homeLabel(&HomeUI::BattleNumber), "BATTLE 1");
  EXPECT_EQ(homeLabel(&HomeUI::CoinsSet), "1000");
  EXPECT_EQ(level(), 1);
  EXPECT_EQ(coins(), 1000);

  ASSERT_TRUE(tap(*HomeUI::instance->PlayBtn));
  EXPECT_FALSE(HomeUI::instance->CardUpgrade->interactable()) << "no upgrades during the play sequence";
  ASSERT_TRUE(runUntil([&] { return engine().activeScene() == scenes::kBattleScene; }, 4));
  runFor(0.1);
  ASSERT_TRUE(UIManager::Instance);
  EXPECT_EQ(UIManager::Instance->LevelSet->text(), "Level : 1");
  EXPECT_EQ(analytics.back(), (platform::LevelEvent{platform::LevelEventKind::Started, 1, false, 0}));

  ASSERT_TRUE(runUntil([&] { return MatchResults::Last.has_value(); }, 300));
  ASSERT_TRUE(MatchResults::Last->playerWon) << "seed 3 wins level 1";
  runFor(1.0);  // the screen has bounced in
  auto& ui = *UIManager::Instance;
  const std::string gain = ui.CoinGain->text();
  ASSERT_EQ(gain.front(), '+');
  EXPECT_EQ(coins(), 1000 + std::stoi(gain.substr(1)));
  EXPECT_EQ(level(), 1) << "the level moves on with the next button, not with the win";
  ASSERT_TRUE(ui.UnlockCard->activeInHierarchy());
  EXPECT_EQ(UnLockScript::instance->CardShowParent->childCount(), 3);

  const int afterWin = coins();
  ASSERT_TRUE(tap(*ui.WinNextBtn));
  runFor(0.1);
  EXPECT_EQ(engine().activeScene(), scenes::kBattleScene);
  EXPECT_EQ(level(), 2);
  EXPECT_EQ(GameLevel::instance->SetLevel, 2);
  EXPECT_EQ(UIManager::Instance->LevelSet->text(), "Level : 2");
  EXPECT_EQ(coins(), afterWin);

  ASSERT_TRUE(tap(*UIManager::Instance->PauseBtn));
  ASSERT_TRUE(tap(*UIManager::Instance->PauseHomeBtn));
  ASSERT_TRUE(tap(*UIManager::Instance->LeaveYesBtn));
  runFor(0.1);
  ASSERT_EQ(engine().activeScene(), scenes::kHomeScene);
  EXPECT_EQ(homeLabel(&HomeUI::BattleNumber), "BATTLE 2");
  EXPECT_EQ(homeLabel(&HomeUI::CoinsSet), std::to_string(afterWin));
  EXPECT_EQ(store().getInt("FirstTimePlaying"), 1);
}

}  // namespace
}  // namespace game::testing

/*
 * Ends matches on a small board scene whose two towers hold chosen health values, and checks what
 * follows: which result screen opens, the reason it gives, the coins, the analytics event and the
 * next scene. Tests call load first; it builds the scene through a registered builder and leaves
 * the board, UI and referee in the fixture's scene member. The end is then brought about through
 * the board, by opening a turn or checking for remaining cards, or by reporting straight to the
 * referee. Outcomes are read from the screens and from static records such as MatchResults::Last,
 * which hold the match's result apart from the scene.
 */
#include "board_scene.h"

#include "match/game_level.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "match/match_stats.h"
#include "match/result_stats_view.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_text.h"
#include "scenes/result_stats.h"
#include "towers/common_details_box.h"
#include "towers/enemy_tower_generator.h"
#include "towers/tower_generator.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

// A floor that only has health: the end of the match reads nothing else.
class HealthOnlyBox : public CommonDetailsBox {};

class MatchResultTest : public GameFixture {
 protected:
  // Both towers as real generators whose floors hold the given health values.
  void load(std::vector<float> player, std::vector<float> enemy) {
    // The vectors are captured by value because the engine keeps the builder after this call, when
    // references to the parameters would dangle. Calling load again registers a new builder under
    // the same number, with the new health values.
    engine().registerScene(10, "result", [this, player, enemy](platform::World& w) {
      scene = buildBoardScene(w);
      auto& p = w.createNode("PlayerTower").add<TowerGenerator>();
      auto& e = w.createNode("EnemyTower").add<EnemyTowerGenerator>();
      // An empty vector adds no floor at all, which is how the tests set up a destroyed tower; a
      // floor with zero health would be a different state.
      for (float h : player) p.OwnFloor.push_back(floor(w, h));
      for (float h : enemy) e.EnemyFloor.push_back(floor(w, h));
      auto& level = w.createNode("GameLevel").add<GameLevel>();
      (void)level;
    });
    engine().loadSceneNow(10);
    runFor(0.05);
  }
  static platform::Ref<CommonDetailsBox> floor(platform::World& w, float health) {
    platform::Node& n = w.createNode("Floor");
    auto& slider = n.add<platform::UiSlider>();
    // The maximum is raised before the value is set, so the health already lies within the
    // slider's range when it is assigned. Test values have to stay at or below 1000.
    slider.setMaxValue(1000);
    slider.setValue(health);
    auto& box = n.add<HealthOnlyBox>();
    box.healthbar = n.getRef<platform::UiSlider>();
    // Asking for the base type finds the HealthOnlyBox just added, which gives the reference type
    // the towers' floor lists take.
    return n.getRef<CommonDetailsBox>();
  }
  // These accessors dereference what load put into scene, so they must not be used before it.
  CardGenerator& board() { return *scene.board; }
  UIManager& ui() { return *scene.ui; }
  MatchReferee& referee() { return *scene.referee; }
  bool winOpen() { return ui().WinCanvas->activeSelf(); }
  bool lossOpen() { return ui().LossCanvas->activeSelf(); }
  BoardScene scene;
};

struct TotalsCase {
  std::vector<float> player, enemy;
  bool playerWins;
};

class EndOfMatchTotalsTest : public MatchResultTest, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(EndOfMatchTotalsTest, NoCardsLeftComparesTheTowersTotalHealth) {
  const auto& c = GetParam();
  load(c.player, c.enemy);
  board().checkwinlosscondition();
  // The outcome of this check is read only after 1.1 s of game time, whereas a result from a turn
  // opening is tested at once.
  runFor(1.1);
  EXPECT_TRUE(logged("check for Win and lose"));
  EXPECT_EQ(winOpen(), c.playerWins);
  EXPECT_EQ(lossOpen(), !c.playerWins);
  // Stops the test here if no result was recorded, since the next line dereferences the optional.
  ASSERT_TRUE(MatchResults::Last);
  EXPECT_EQ(MatchResults::Last->playerWon, c.playerWins);
}

// The sum over a tower's floors decides, not its healthiest floor: 100 against 70 + 50 = 120 is a
// loss, although no enemy floor reaches 100.
INSTANTIATE_TEST_SUITE_P(Totals, EndOfMatchTotalsTest,
                         ::testing::Values(TotalsCase{{60, 60}, {120}, true},    // a tie goes to the player
                                           TotalsCase{{100}, {70, 50}, false},
                                           TotalsCase{{200.5f}, {200}, true}));

// Every way a match ends, through the path the match takes to it, and the line the result
// screen that opens gives as the reason. The totals are what the towers hold.
struct EndCase {
  // Becomes part of the test's name through the generator below, so it must be unique among the
  // cases and free of spaces and punctuation.
  const char* name;
  std::vector<float> player, enemy;
  enum class Path { TurnOpensForPlayer, TurnOpensForEnemy, NoCardLeft } path;
  bool playerWins;
  MatchEnd end;
  const char* reason;
};

class MatchEndReasonTest : public MatchResultTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(MatchEndReasonTest, TheResultScreenSaysWhyTheMatchEnded) {
  const EndCase& c = GetParam();
  load(c.player, c.enemy);
  // The screens' statistics as the battle builds them, on the bare screens of the board scene.
  platform::Node& canvas = *world().find("Canvas");
  auto& winView = scenes::addResultStats(world(), canvas, *ui().WinCanvas.get(), true, false);
  auto& lossView = scenes::addResultStats(world(), canvas, *ui().LossCanvas.get(), false, true);
  // The statistics views join a scene that is already running, so they get a few frames before the
  // match ends.
  runFor(0.05);
  switch (c.path) {
    case EndCase::Path::TurnOpensForPlayer: board().checkeTurn(true); break;
    case EndCase::Path::TurnOpensForEnemy: board().checkeTurn(false); break;
    case EndCase::Path::NoCardLeft:
      board().checkwinlosscondition();
      runFor(1.1);
      break;
  }
  ASSERT_TRUE(MatchStatsRecorder::Last);
  EXPECT_EQ(MatchStatsRecorder::Last->end, c.end);
  EXPECT_EQ(MatchResults::Last->end, c.end);
  EXPECT_EQ(winOpen(), c.playerWins);
  EXPECT_EQ(lossOpen(), !c.playerWins);
  ResultStatsView& shown = c.playerWins ? winView : lossView;
  ResultStatsView& other = c.playerWins ? lossView : winView;
  EXPECT_EQ(shown.Reason->text(), c.reason);
  EXPECT_EQ(other.Reason->text(), "") << "the other screen stays as it was";
}

// Totals are written with only as many decimals as they need: 300 + 85 gives 385 and 200.5 keeps
// one, while 269.98 and 270.01, both 270.0 at one decimal, keep two.
INSTANTIATE_TEST_SUITE_P(
    Ends, MatchEndReasonTest,
    ::testing::Values(
        EndCase{"EnemyTowerEmpty", {50}, {}, EndCase::Path::TurnOpensForEnemy, true, MatchEnd::EnemyTowerDestroyed,
                "Enemy tower destroyed"},
        EndCase{"PlayerTowerEmpty", {}, {20}, EndCase::Path::TurnOpensForPlayer, false, MatchEnd::PlayerTowerFell,
                "Your tower fell"},
        // Both empty at once: the player's tower is looked at first.
        EndCase{"BothEmpty", {}, {}, EndCase::Path::TurnOpensForEnemy, false, MatchEnd::PlayerTowerFell,
                "Your tower fell"},
        EndCase{"CardsOutPlayerAhead", {300, 85}, {265}, EndCase::Path::NoCardLeft, true, MatchEnd::CardsPlayed,
                "All cards played: 385 against 265"},
        EndCase{"CardsOutEnemyAhead", {100}, {70, 50}, EndCase::Path::NoCardLeft, false, MatchEnd::CardsPlayed,
                "All cards played: 100 against 120"},
        EndCase{"CardsOutTie", {60, 60}, {120}, EndCase::Path::NoCardLeft, true, MatchEnd::CardsPlayed,
                "All cards played: 120 against 120, a tie goes to you"},
        EndCase{"CardsOutHalfAhead", {200.5f}, {200}, EndCase::Path::NoCardLeft, true, MatchEnd::CardsPlayed,
                "All cards played: 200.5 against 200"},
        // One decimal would show a tie that is not one.
        EndCase{"CardsOutNearTie", {270.04f}, {270.01f}, EndCase::Path::NoCardLeft, true, MatchEnd::CardsPlayed,
                "All cards played: 270.04 against 270.01"},
        EndCase{"CardsOutNearTieLost", {269.98f}, {270.01f}, EndCase::Path::NoCardLeft, false, MatchEnd::CardsPlayed,
                "All cards played: 269.98 against 270.01"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(MatchResultTest, TheCheckDoesNothingWhileCardsRemain) {
  // The enemy is ahead by 300 to 100, so comparing the totals here would open the loss screen; the
  // missing total in the log shows that the check stopped earlier.
  load({100}, {300});
  board().CardNumber1 = "1";
  // Deals the one-card set, so a card is on the board when the check runs.
  board().NextCardSet(false);
  runFor(1.1);
  board().checkwinlosscondition();
  runFor(1.1);
  EXPECT_TRUE(logged("check for Win and lose"));
  EXPECT_FALSE(logged("Player Total Health: 100"));
  EXPECT_FALSE(ui().resultShown());
}

// A turn opening on two empty towers: the player's tower is tested first, so it is lost,
// and no turn opens.
TEST_F(MatchResultTest, BothTowersEmptyAtATurnIsALoss) {
  load({}, {});
  board().checkeTurn(true);
  EXPECT_TRUE(lossOpen());
  EXPECT_FALSE(winOpen());
  EXPECT_FALSE(logged("player card enable"));
  const auto& events = engine().services().recordingLevelAnalytics->events();
  // Calling back() on an empty list is undefined, so the test must stop here if no event was
  // recorded.
  ASSERT_FALSE(events.empty());
  EXPECT_FALSE(events.back().success);
}

TEST_F(MatchResultTest, AnEmptyEnemyTowerAtATurnIsAWin) {
  load({50}, {});
  board().checkeTurn(false);
  EXPECT_TRUE(logged("check enemy Dire"));
  EXPECT_TRUE(winOpen());
  EXPECT_FALSE(logged("This is enemy's turn"));
}

// Results reported twice (a floor destruction and a turn opening in one frame) open one
// screen and pay once.
TEST_F(MatchResultTest, TheFirstResultIsFinal) {
  // A known starting balance lets the reward be measured as the difference from 100.
  store().setInt("Coins", 100);
  load({50}, {});
  int finished = 0;
  int decided = 0;
  // Both callbacks write to the counters by reference, so the counters are declared first and
  // outlive the connections.
  const platform::Connection counted = MatchResults::Finished.subscribe([&finished](const MatchResult&) { ++finished; });
  const platform::Connection decisions = MatchReferee::Decided.subscribe([&decided](const MatchDecision&) { ++decided; });
  // True reports the enemy's tower as emptied, which is a win; false reports the player's.
  referee().towerEmptied(true);
  const int paid = GameManagement::GetCurrentCoins() - 100;
  // The reward is checked as a range, 10 to 49, and the measured amount then serves to show that
  // later reports pay nothing more.
  EXPECT_GE(paid, 10);
  EXPECT_LE(paid, 49);
  ASSERT_TRUE(referee().decision());
  EXPECT_EQ(referee().decision()->coins, paid);
  referee().towerEmptied(true);
  referee().towerEmptied(false);
  referee().cardsRanOut(0, 500);
  board().checkeTurn(true);
  EXPECT_EQ(GameManagement::GetCurrentCoins(), 100 + paid);
  EXPECT_TRUE(winOpen());
  EXPECT_FALSE(lossOpen());
  EXPECT_EQ(decided, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(MatchResults::Last->playerWon);
  // Reports are counted even when they change nothing: towerEmptied(true) came twice, and the two
  // losses are towerEmptied(false) and cardsRanOut(0, 500). The turn opened afterwards adds no
  // report, although the enemy's tower is empty.
  EXPECT_EQ(referee().winReports, 2);
  EXPECT_EQ(referee().lossReports, 2);
  EXPECT_FALSE(logged("player card enable")) << "no turn opens once the match is over";
}

struct UnlockCase {
  int level;
  bool panel;
};
class UnlockOnWinTest : public MatchResultTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockOnWinTest, TheUnlockPanelShowsOnTheWinsOfTheEarlyLevels) {
  // Set before load, because GameLevel is created while the scene is built and the test needs it
  // to see this level.
  GameManagement::SetCurrentLevel(GetParam().level);
  load({50}, {});
  referee().towerEmptied(true);
  EXPECT_TRUE(winOpen());
  EXPECT_EQ(ui().UnlockCard->activeSelf(), GetParam().panel) << "level " << GetParam().level;
  EXPECT_GT(GameManagement::GetCurrentCoins(), 0);
  const auto& events = engine().services().recordingLevelAnalytics->events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), (platform::LevelEvent{platform::LevelEventKind::Finished, GetParam().level, true, 0}));
}

// No single highest level describes the rule: 6 shows no panel, while 7 and 8 after it do.
INSTANTIATE_TEST_SUITE_P(Levels, UnlockOnWinTest,
                         ::testing::Values(UnlockCase{1, true}, UnlockCase{5, true}, UnlockCase{6, false},
                                           UnlockCase{7, true}, UnlockCase{8, true}, UnlockCase{9, false},
                                           UnlockCase{11, false}));

TEST_F(MatchResultTest, NextLevelAfterAWinStoresTheFollowingLevelAndReloadsTheBattle) {
  GameManagement::SetCurrentLevel(4);
  load({50}, {});
  ASSERT_TRUE(GameLevel::instance);
  EXPECT_EQ(GameLevel::instance->SetLevel, 4);
  engine().registerScene(scenes::kBattleScene, "battle", [](platform::World& w) { w.createNode("Reloaded"); });
  referee().towerEmptied(true);
  ui().NextLevel();
  EXPECT_EQ(GameManagement::GetCurrentLevel(), 5);
  // The new level is already stored before this frame; the scene change is checked only after it.
  engine().frame(1.0 / 120);
  EXPECT_EQ(engine().activeScene(), scenes::kBattleScene);
  EXPECT_NE(world().find("Reloaded"), nullptr);
}

TEST_F(MatchResultTest, RestartAndHomeLoadTheirScenesWithoutTouchingTheLevel) {
  GameManagement::SetCurrentLevel(4);
  load({50}, {20});
  engine().registerScene(scenes::kBattleScene, "battle", [](platform::World& w) { w.createNode("Battle"); });
  engine().registerScene(scenes::kHomeScene, "home", [](platform::World& w) { w.createNode("Home"); });
  referee().towerEmptied(false);
  ui().RestartGame();
  engine().frame(1.0 / 120);
  EXPECT_EQ(engine().activeScene(), scenes::kBattleScene);
  EXPECT_EQ(GameManagement::GetCurrentLevel(), 4);
  // The restart replaced the board scene, so it is built again to give ui() a live object. This
  // time no result is reported before the button's method is called.
  load({50}, {20});
  ui().HomeMenu();
  engine().frame(1.0 / 120);
  EXPECT_EQ(engine().activeScene(), scenes::kHomeScene);
  EXPECT_EQ(GameManagement::GetCurrentLevel(), 4);
}

}  // namespace
}  // namespace game::testing

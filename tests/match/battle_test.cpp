/*
 * Plays battles in the real battle scene and judges them by the log, the recorded analytics events
 * and the state of the towers, board and result screen. BattleTest uses the fixture's engine: a
 * test turns on autoplay if it wants a match played out, loads a level, advances game time and
 * then reads what happened. BattleAssetsTest starts an engine of its own over a temporary folder,
 * so that the level table can be missing, faulty or unreadable. Game time has to run between
 * loading and checking, because the label, the cards and the opening appear over time.
 */
#include "game_fixture.h"

#include "match/card_script.h"
#include "match/game_level.h"
#include "platform/ui/ui_button.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "match/turn_manager.h"
#include "platform/ui/ui_text.h"
#include "towers/enemy_tower_generator.h"
#include "towers/tower_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace game::testing {
namespace {

// Error lines, but for the one a sound match may write (a floor hit again in its last
// moment, reported by the enemy's tower).
std::vector<std::string> errorLines(const platform::Log& log) {
  std::vector<std::string> out;
  for (const auto& l : log.captured())
    if (l.level == platform::LogLevel::Error && l.text != "The specified floor does not exist.") out.push_back(l.text);
  return out;
}

class BattleTest : public GameFixture {
 protected:
  // Gives an empty string when the UI or its label is absent, so a comparison fails with a
  // readable message instead of dereferencing null.
  std::string levelLabel() {
    auto* ui = UIManager::Instance.get();
    return ui && ui->LevelSet ? ui->LevelSet->text() : std::string();
  }
  std::vector<platform::LevelEvent> analytics() { return engine().services().recordingLevelAnalytics->events(); }
};

TEST_F(BattleTest, AnAutoplayedMatchEndsWithAResultAndNoErrors) {
  GameManagement::AutoPlayPlayer = true;
  loadBattle(2);
  runFor(0.1);
  EXPECT_EQ(levelLabel(), "Level : 2");
  // The wait ends as soon as a result is stored; 900 seconds of game time is only the upper limit.
  // The ASSERT matters because the lines below dereference the result.
  ASSERT_TRUE(runUntil([] { return MatchResults::Last.has_value(); }, 900)) << "no result";
  for (const auto& e : errorLines(log())) ADD_FAILURE() << e;
  EXPECT_EQ(MatchResults::Last->level, 2);
  EXPECT_TRUE(logged("card num 1"));
  EXPECT_TRUE(logged("player card enable"));
  int playerPlays = 0;
  for (const auto& l : log().captured())
    if (l.text.starts_with("PowerCheck called. IsPlayer: True")) ++playerPlays;
  EXPECT_GT(playerPlays, 0) << "the player's side plays through the tap path";
  const auto events = analytics();
  ASSERT_GE(events.size(), 2u);
  // The started event must come first and carry the real level number; the finished event must
  // come last and agree with the stored result on who won.
  EXPECT_EQ(events.front(), (platform::LevelEvent{platform::LevelEventKind::Started, 2, false, 0}));
  EXPECT_EQ(events.back().kind, platform::LevelEventKind::Finished);
  EXPECT_EQ(events.back().success, MatchResults::Last->playerWon);
}

TEST_F(BattleTest, TheMatchStartHandsTheTableEntryToTowersAndBoard) {
  loadBattle(1);
  // A card set is laid out one second after it is requested, so 1.5 seconds covers both the towers
  // and the first set.
  runFor(1.5);
  ASSERT_TRUE(GameLevel::instance);
  EXPECT_EQ(GameLevel::instance->playedIndex(), 1);
  // The table is indexed by level number: level 1 is entry 1, and entry 0 comes before the first
  // level.
  const Level& level = GameLevel::instance->levelData.levels.at(1);
  EXPECT_EQ(TowerGenerator::Instance->FloorNumber, level.PlayerTowerFloor);
  EXPECT_EQ(EnemyTowerGenerator::Instance->FloorNumber, level.EnemyTowerFloor);
  // Each digit of the floor string stands for one floor, so the string's length is the number of
  // floors built.
  EXPECT_EQ(TowerGenerator::Instance->OwnFloor.size(), level.PlayerTowerFloor.size());
  EXPECT_EQ(CardGenerator::Instance->CardNumber1, level.CardNumber1);
  EXPECT_TRUE(logged("Player Tower Floor: " + level.PlayerTowerFloor));
  EXPECT_EQ(CardGenerator::Instance->CardWave->text(), "Cards 1/" + std::to_string(CardGenerator::Instance->totalCardList));
  EXPECT_TRUE(GameManagement::UserTurn) << "taps are accepted from the board's start";
}

// The battle's board piles its rows: cards of the rows below cover part of the ones above,
// which wait until their blockers are played.
TEST_F(BattleTest, TheBoardIsAPileWhoseCoveredCardsWait) {
  loadBattle(20);
  runFor(1.3);
  auto& board = *CardGenerator::Instance;
  ASSERT_GE(board.cardsPerRow.size(), 3u);
  int covered = 0;
  for (auto& c : board.cardObjects) {
    auto* card = c->get<CardScript>();
    // An empty list means nothing lies over this card, and exactly then its button must accept
    // taps. Otherwise each blocker must be on a higher layer, which means a lower row, since cards
    // of the same row never block each other.
    if (card->AttechCardList.empty()) {
      EXPECT_TRUE(card->CardBtn->interactable());
    } else {
      ++covered;
      EXPECT_FALSE(card->CardBtn->interactable());
      for (auto& blocker : card->AttechCardList) EXPECT_GT(blocker->CarLayer, card->CarLayer);
    }
  }
  EXPECT_GE(covered, 4) << "the rows overlap";
}

// Levels above 10 report a stand-in number at the start only; the label and the table
// use the real one, and a level beyond the table plays one of its later levels.
TEST_F(BattleTest, ALevelBeyondTheTablePlaysATableLevelUnderItsOwnNumber) {
  loadBattle(45);
  runFor(0.1);
  EXPECT_EQ(levelLabel(), "Level : 45");
  // Entry 0 is not a playable level, so the highest level is the entry count less one: 41 entries
  // give 40.
  const int last = static_cast<int>(GameLevel::instance->levelData.levels.size()) - 1;
  ASSERT_EQ(last, 40) << "the expectation below assumes 40 levels looping from 21";
  // Past level 40 the table repeats levels 21 to 40. Level 41 plays 21, 42 plays 22, and so 45
  // plays 25.
  EXPECT_EQ(GameLevel::instance->playedIndex(), 25);
  EXPECT_TRUE(logged("Level 45 is beyond the level table; it plays the table's level 25."));
  const auto events = analytics();
  ASSERT_FALSE(events.empty());
  // Only a range is checked for the reported number, as it need not match either 45 or the table's
  // 25.
  EXPECT_GE(events.front().level, 1);
  EXPECT_LE(events.front().level, 8);
}

TEST_F(BattleTest, LevelTenReportsItsOwnNumber) {
  loadBattle(10);
  runFor(0.1);
  ASSERT_FALSE(analytics().empty());
  EXPECT_EQ(analytics().front().level, 10);
}

// Once the result screen shows, the match is over: no pick, timer or turn of the board
// runs on, so the log holds nothing after the result.
TEST_F(BattleTest, NothingRunsAfterTheResult) {
  GameManagement::AutoPlayPlayer = true;
  for (int level : {1, 3, 6, 9}) {
    SCOPED_TRACE(level);
    // The capture and the stored result outlive a level, so both are cleared here; a leftover
    // result would end the wait below at once.
    log().clearCapture();
    MatchResults::Last.reset();  // the last level's result stays until the new match starts
    loadBattle(level);
    ASSERT_TRUE(runUntil([] { return MatchResults::Last.has_value(); }, 900)) << "no result";
    const std::size_t atResult = log().captured().size();
    runFor(25);  // past a pending pick's retries and a full turn timer
    for (std::size_t i = atResult; i < log().captured().size(); ++i) ADD_FAILURE() << log().captured()[i].text;
  }
}

class BattleAssetsTest : public BattleTest {
 protected:
  // A battle on a level table of our own, written to a temporary folder.
  void loadWithTable(const std::string* table, int level) {
    // The process id and the test's name keep the folders of tests running side by side apart.
    dir_ = std::filesystem::temp_directory_path() / ("stackfire_levels_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // A null table leaves the folder without levels.json, which is the missing-file case. The
    // temporary stream closes at the end of this statement, so the text is on disk before the
    // engine starts.
    if (table) std::ofstream(dir_ / "levels.json") << *table;
    auto config = headlessConfig(1);
    config.services.assetsDir = dir_;
    own_ = std::make_unique<platform::Engine>(std::move(config));
    scenes::registerGameScenes(*own_);
    // The level is chosen before the scene loads, since the battle reads it as it starts.
    GameManagement::SetCurrentLevel(level);
    own_->loadSceneNow(scenes::kBattleScene);
    own_->runFor(2.0);
  }
  void TearDown() override {
    // The engine goes first, while its assets folder still exists; the fixture's own cleanup comes
    // last.
    own_.reset();
    std::filesystem::remove_all(dir_);
    BattleTest::TearDown();
  }
  std::filesystem::path dir_;
  std::unique_ptr<platform::Engine> own_;
};

TEST_F(BattleAssetsTest, AMissingTableBuildsNothing) {
  loadWithTable(nullptr, 1);
  EXPECT_TRUE(own_->log().contains("JSON file not found in Resources.", platform::LogLevel::Error));
  EXPECT_TRUE(TowerGenerator::Instance->OwnFloor.empty());
  EXPECT_TRUE(CardGenerator::Instance->cardObjects.empty());
  own_->runFor(30);  // past the arrow's stop and a full turn timer
  EXPECT_FALSE(UIManager::Instance->resultShown()) << "a match that never started is not lost";
  // Proves that the opening arrow did finish, so the missing turn timer below is not just a matter
  // of checking too early.
  ASSERT_TRUE(std::any_of(own_->log().captured().begin(), own_->log().captured().end(),
                          [](const platform::LogLine& l) { return l.text.starts_with("Rotation Ended"); }));
  EXPECT_FALSE(TurnManager::Instance->timerRunning()) << "no turn, so no turn timer";
  EXPECT_FALSE(own_->log().contains("Time's up!"));
  EXPECT_FALSE(MatchResults::Last.has_value());
}

TEST_F(BattleAssetsTest, AFaultInTheEntryIsReportedAndLeftOut) {
  // The blank first entry fills index 0, so the faulty one is level 1. Its floors "1x2" lose the x
  // and become "12", two floors; its cards "1 two 2" lose the middle token and become "1 2", two
  // cards.
  const std::string table = R"({"levels": [
    {"PlayerTowerFloor": "", "EnemyTowerFloor": "", "CardNumber1": "", "CardNumber2": "", "CardNumber3": "", "CardNumber4": "", "CardNumber5": ""},
    {"PlayerTowerFloor": "1x2", "EnemyTowerFloor": "12", "CardNumber1": "1 two 2", "CardNumber2": "", "CardNumber3": "", "CardNumber4": "", "CardNumber5": ""}]})";
  loadWithTable(&table, 1);
  const auto errors = errorLines(own_->log());
  // Positions in the messages count from 1, and the errors follow the order of the fields, towers
  // before cards.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "Level table: level 1, PlayerTowerFloor: character 2 ('x') is not a decimal digit",
                        "Level table: level 1, CardNumber1: token 2 (\"two\") is not a card id from 1 to 13"}));
  EXPECT_EQ(TowerGenerator::Instance->FloorNumber, "12");
  EXPECT_EQ(TowerGenerator::Instance->OwnFloor.size(), 2u);
  EXPECT_EQ(CardGenerator::Instance->CardNumber1, "1 2");
  EXPECT_EQ(CardGenerator::Instance->cardObjects.size(), 2u);
}

TEST_F(BattleAssetsTest, ATableThatIsNotJsonBuildsNothing) {
  // The text breaks off inside the first entry, so parsing fails as a whole and no part of it may
  // be used.
  const std::string table = R"({"levels": [ {"PlayerTowerFloor": "12",)";
  loadWithTable(&table, 1);
  const auto errors = errorLines(own_->log());
  ASSERT_EQ(errors.size(), 1u);
  // Only the start of the message is compared, because what follows is the parser's own wording.
  EXPECT_TRUE(errors[0].starts_with("Level table: the table: not valid JSON: ")) << errors[0];
  EXPECT_TRUE(TowerGenerator::Instance->OwnFloor.empty());
  EXPECT_TRUE(CardGenerator::Instance->cardObjects.empty());
}

}  // namespace
}  // namespace game::testing

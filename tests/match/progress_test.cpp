/*
 * Checks how coins and the current level are stored, capped, spent and mapped to a row of the
 * level table. The fixture tests go through GameManagement and compare its answers with the raw
 * "Coins" and "CurrentLevel" keys, and with the captured log where a warning matters. One test
 * builds its own engine on a real file and reopens that file afterwards. The table tests call
 * tableIndexForLevel directly and need no engine.
 */
#include "game_fixture.h"

#include "home/home_ui.h"
#include "match/game_management.h"
#include "match/level_data.h"
#include "platform/core/world.h"
#include "platform/services/file_key_value_store.h"
#include "platform/ui/ui_text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace game::testing {
namespace {

class ProgressTest : public GameFixture {};

TEST_F(ProgressTest, AnEmptyStoreStartsAtLevelOneWithNoCoins) {
  EXPECT_EQ(GameManagement::GetCurrentLevel(), 1);
  EXPECT_EQ(GameManagement::GetCurrentCoins(), 0);
  GameManagement::SetCurrentLevel(7);
  GameManagement::AddCoins(25);
  GameManagement::AddCoins(5);
  EXPECT_EQ(store().getInt("CurrentLevel"), 7);
  EXPECT_EQ(store().getInt("Coins"), 30);
}

TEST_F(ProgressTest, CoinsAndLevelsStopAtTheirMaximumWithAWarning) {
  constexpr int kMax = 2147483647;
  struct CoinCase {
    int balance, added, after;
    bool warned;
  };
  // The second sum would be 2147483679, past the int range, so the balance stops at kMax and
  // warns. The last one lands exactly on kMax, which loses nothing and so must stay silent.
  for (const CoinCase c : {CoinCase{100, 5, 105, false}, CoinCase{2147483640, 39, kMax, true},
                           CoinCase{kMax, 10, kMax, true}, CoinCase{kMax - 10, 10, kMax, false}}) {
    // Without this, a warning from an earlier case would count for the next one.
    log().clearCapture();
    store().setInt("Coins", c.balance);
    GameManagement::AddCoins(c.added);
    EXPECT_EQ(GameManagement::GetCurrentCoins(), c.after) << c.balance << " + " << c.added;
    EXPECT_EQ(!log().captured().empty(), c.warned) << c.balance << " + " << c.added;
  }
  struct LevelCase {
    int level, next;
    bool warned;
  };
  for (const LevelCase c : {LevelCase{1, 2, false}, LevelCase{kMax - 1, kMax, false}, LevelCase{kMax, kMax, true}}) {
    log().clearCapture();
    EXPECT_EQ(GameManagement::NextLevel(c.level), c.next) << c.level;
    EXPECT_EQ(!log().captured().empty(), c.warned) << c.level;
  }
}

struct PayCase {
  int balance;
  bool paid;
  int left;
};
// GameFixture is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MinusCoinsTest : public GameFixture, public ::testing::WithParamInterface<PayCase> {};

TEST_P(MinusCoinsTest, PaysOnlyWhatTheBalanceCovers) {
  store().setInt("Coins", GetParam().balance);
  // A live home screen shows the new balance.
  engine().registerScene(10, "label", [](platform::World& w) {
    auto& n = w.createNode("Home");
    auto& home = n.add<HomeUI>();
    home.CoinsSet = n.add<platform::UiText>().node().getRef<platform::UiText>();
  });
  engine().loadSceneNow(10);
  runFor(0.05);
  ASSERT_TRUE(HomeUI::instance);
  store().setInt("Coins", GetParam().balance);  // the home screen's first run gave 1000
  // A marker text: if it is still there after a refused payment, the label was not rewritten.
  HomeUI::instance->CoinsSet->setText("before");

  // What the coins buy is set only when they are paid.
  EXPECT_EQ(GameManagement::MinusCoins(400, [this] { store().setInt("Bought", 1); }), GetParam().paid);
  EXPECT_EQ(store().hasKey("Bought"), GetParam().paid);
  EXPECT_EQ(GameManagement::GetCurrentCoins(), GetParam().left);
  EXPECT_EQ(log().contains("Not enough coins to perform this operation.", platform::LogLevel::Warning), !GetParam().paid);
  EXPECT_EQ(HomeUI::instance->CoinsSet->text(), GetParam().paid ? std::to_string(GetParam().left) : "before");
}

// 400 against a price of 400 is the boundary: an exact balance pays and leaves 0.
INSTANTIATE_TEST_SUITE_P(Balances, MinusCoinsTest,
                         ::testing::Values(PayCase{1000, true, 600}, PayCase{400, true, 0}, PayCase{300, false, 300}));

// Coins and the level are written through at once: a run that stops right after still has them.
TEST(ProgressFileTest, CoinsAndLevelAreSavedAtOnce) {
  const auto path = std::filesystem::temp_directory_path() / ("stackfire_progress_" + std::to_string(::getpid()) + ".json");
  // AddCoins adds to the stored balance, so a leftover file would spoil the expected 42.
  std::filesystem::remove(path);
  {
    auto config = headlessConfig(1);
    config.services.storePath = path;
    platform::Engine engine(std::move(config));
    GameManagement::AddCoins(42);
    GameManagement::SetCurrentLevel(9);
  }
  // The engine's scope has ended, so these values can come only from the file.
  platform::Log log;
  platform::FileKeyValueStore reopened(path, log);
  EXPECT_EQ(reopened.getInt("Coins"), 42);
  EXPECT_EQ(reopened.getInt("CurrentLevel"), 9);
  std::filesystem::remove(path);
}

struct IndexCase {
  int saved, tableSize, expected;
};
class LevelIndexTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(LevelIndexTest, LevelsBeyondTheTableCycleThroughItsLaterLevels) {
  const auto& c = GetParam();
  EXPECT_EQ(tableIndexForLevel(c.saved, c.tableSize, 21), std::optional<int>(c.expected)) << c.saved;
}

// With 41 rows, levels from 41 on cycle through rows 21 to 40: 60 gives 21 + 39 % 20 = 40, and 61
// starts again at 21. A table of 4 ends before row 21, so level 5 cycles from row 1 instead: 1 + 4
// % 3 = 2.
INSTANTIATE_TEST_SUITE_P(Levels, LevelIndexTest,
                         ::testing::Values(IndexCase{1, 41, 1}, IndexCase{40, 41, 40}, IndexCase{41, 41, 21},
                                           IndexCase{60, 41, 40}, IndexCase{61, 41, 21}, IndexCase{1000, 41, 21 + 979 % 20},
                                           IndexCase{0, 41, 1}, IndexCase{5, 4, 1 + 4 % 3}));

// Row 0 is never a playable level, so a table of size 1 is as empty as one of size 0.
TEST(LevelTableEdgeTest, ATableWithoutPlayableLevelsPlaysNothing) {
  EXPECT_EQ(tableIndexForLevel(1, 1, 21), std::nullopt);
  EXPECT_EQ(tableIndexForLevel(1, 0, 21), std::nullopt);
}

}  // namespace
}  // namespace game::testing

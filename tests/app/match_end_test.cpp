// The end of a match is decided once, however many of its ends come together: both towers
// losing their last floor in one frame, and the turn flow and the board reporting again
// afterwards, give one result, one payment into the saved progress, one analytics event and
// one replay, as the program records it.
#include "app/replay/match_recording.h"
#include "app/program/options.h"
#include "app/replay/replay_library.h"
#include "game_fixture.h"
#include "match/match_referee.h"
#include "platform/services/analytics.h"
#include "platform/services/memory_key_value_store.h"
#include "platform/services/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace game::testing {
namespace {

// Counts the writes of each key, so a second payment shows even when it pays nothing new.
class CountingStore final : public platform::KeyValueStore {
 public:
  [[nodiscard]] int getInt(const std::string& key, int defaultValue) const override {
    return values_.getInt(key, defaultValue);
  }
  void setInt(const std::string& key, int value) override {
    ++writes[key];
    values_.setInt(key, value);
  }
  [[nodiscard]] bool hasKey(const std::string& key) const override { return values_.hasKey(key); }
  void deleteKey(const std::string& key) override { values_.deleteKey(key); }
  void deleteAll() override { values_.deleteAll(); }
  bool save() override { return true; }

  std::map<std::string, int> writes;

 private:
  platform::MemoryKeyValueStore values_;
};

class MatchEndTest : public GameFixture {
 protected:
  // Lines that begin with `start` (the replay lines end with a path).
  int linesStartingWith(std::string_view start) {
    const auto& lines = log().captured();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [start](const platform::LogLine& l) {
      return std::string_view(l.text).starts_with(start);
    }));
  }
};

TEST_F(MatchEndTest, BothTowersFallingInOneFrameEndTheMatchOnce) {
  const platform::testing::TempDir dir;
  auto counting = std::make_unique<CountingStore>();
  CountingStore& store = *counting;
  engine().services().store = std::move(counting);
  app::Options options;
  options.storePath = (dir / "store.json").string();  // the replay library goes beside it
  options.recordPath = (dir / "first.replay").string();
  const app::MatchRecording recording(engine(), options);
  int results = 0;
  const platform::Connection counted = MatchResults::Finished.subscribe([&results](const MatchResult&) { ++results; });

  loadBattle(1);
  ASSERT_TRUE(runUntil([&] { return logged("player card enable") || logged("enemy card enable"); }, 30))
      << "the first turn opens";
  auto* player = TowerGenerator::Instance.get();
  auto* enemy = EnemyTowerGenerator::Instance.get();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(enemy, nullptr);
  ASSERT_FALSE(player->OwnFloor.empty());
  ASSERT_FALSE(enemy->EnemyFloor.empty());
  const int coinsBefore = GameManagement::GetCurrentCoins();

  // The enemy's tower goes first, so the match is a win; the player's follows in the same
  // frame and must not turn it into a loss as well.
  const auto enemyFloors = enemy->EnemyFloor;
  const auto playerFloors = player->OwnFloor;
  for (const auto& floor : enemyFloors) enemy->DestroyAndShiftSpecificFloor(floor.get());
  for (const auto& floor : playerFloors) player->DestroyAndShiftSpecificFloor(floor.get());
  runFor(3);  // the floors go, the actions under way hand the turn over
  auto* referee = MatchReferee::Instance.get();
  ASSERT_NE(referee, nullptr);
  referee->towerEmptied(false);
  referee->cardsRanOut(0, 1000);
  runFor(1);

  EXPECT_EQ(results, 1);
  ASSERT_TRUE(MatchResults::Last);
  EXPECT_TRUE(MatchResults::Last->playerWon);
  EXPECT_GE(referee->lossReports, 2) << "the player's tower and the later reports were heard";
  EXPECT_EQ(store.writes[GameManagement::CurrentCoinsKey], 1);
  EXPECT_EQ(GameManagement::GetCurrentCoins(), coinsBefore + MatchResults::Last->coins);

  auto* ui = UIManager::Instance.get();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->WinCanvas->activeSelf());
  EXPECT_FALSE(ui->LossCanvas->activeSelf());
  const auto& events = engine().services().recordingLevelAnalytics->events();
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const platform::LevelEvent& e) { return e.kind == platform::LevelEventKind::Finished; }),
            1);

  ASSERT_TRUE(recording.lastReplay());
  EXPECT_EQ(app::ReplayLibrary(app::replayFolderFor(dir / "store.json"), log()).files().size(), 1u);
  EXPECT_EQ(linesStartingWith("Replay of the match kept as"), 1);
  EXPECT_EQ(linesStartingWith("Replay of the match written to"), 1);
}

}  // namespace
}  // namespace game::testing

// Several engines in one process: each owns its game, so matches played at the same time
// on different threads give exactly the lines they give when played one by one. Built
// under ThreadSanitizer as well (scripts/sanitize.sh, the Concurrent tests).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/headless/battle_session.h"
#include "app/engine_setup.h"
#include "match/card_generator.h"
#include "match/game_management.h"
#include "platform/core/worker_thread.h"
#include "platform/engine/engine.h"
#include "scenes/game_scenes.h"
#include "towers/tower_generator.h"

namespace {

app::Options battleOptions(int level) {
  app::Options o;
  o.headless = true;
  o.scene = "battle";
  o.level = level;
  o.seed = static_cast<uint64_t>(level);
  o.autoplay = true;
  o.memoryStore = true;
  o.quiet = true;
  return o;
}

// The RESULT, FIRED and HANDOVERS lines of one seeded match, played in an engine of its own.
std::vector<std::string> playMatch(int level) {
  const app::Options options = battleOptions(level);
  platform::Engine engine(app::makeEngineConfig(options));
  engine.log().setCaptureEnabled(false);
  scenes::registerGameScenes(engine);
  std::vector<std::string> lines;
  const int code = app::runBattleSession(engine, options, [&lines](const std::string& line) {
    if (line.starts_with("RESULT") || line.starts_with("FIRED") || line.starts_with("HANDOVERS")) lines.push_back(line);
  });
  if (code != 0) lines.push_back("exit code " + std::to_string(code));
  return lines;
}

TEST(ConcurrentMatchesTest, EightMatchesOnEightThreadsPlayAsTheyDoAlone) {
  if (!platform::kThreadsAvailable) GTEST_SKIP() << "this build has no threads";
  const std::vector<int> levels = {2, 7, 12, 17, 23, 29, 34, 40};
  std::vector<std::vector<std::string>> alone;
  for (int level : levels) alone.push_back(playMatch(level));

  std::vector<std::vector<std::string>> together(levels.size());
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < levels.size(); ++i)
    threads.emplace_back([&together, &levels, i] { together[i] = playMatch(levels[i]); });
  for (auto& t : threads) t.join();

  for (std::size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(levels[i]));
    ASSERT_EQ(alone[i].size(), 3u) << "a match without its three lines";
    EXPECT_EQ(together[i], alone[i]);
  }
}

// What one engine's game sets is its own: the same flag and instance read differently in
// two engines, and each engine's frame sees its own even when both live on one thread.
TEST(ConcurrentMatchesTest, TwoEnginesOnOneThreadKeepTheirOwnState) {
  platform::Engine first(app::makeEngineConfig(battleOptions(1)));
  scenes::registerGameScenes(first);
  first.loadSceneNow(scenes::kBattleScene);
  first.runFor(0.05);  // the generators register as they start
  game::GameManagement::AutoPlayPlayer = true;
  ASSERT_NE(game::TowerGenerator::Instance.get(), nullptr);
  game::TowerGenerator* firstTower = game::TowerGenerator::Instance.get();
  {
    platform::Engine second(app::makeEngineConfig(battleOptions(1)));
    // The newest engine of the thread is the current one outside any frame.
    EXPECT_EQ(platform::Engine::current(), &second);
    EXPECT_FALSE(game::GameManagement::AutoPlayPlayer) << "a new engine starts from fresh state";
    EXPECT_EQ(game::TowerGenerator::Instance.get(), nullptr);
    scenes::registerGameScenes(second);
    second.loadSceneNow(scenes::kBattleScene);
    second.runFor(0.05);
    ASSERT_NE(game::TowerGenerator::Instance.get(), nullptr);
    EXPECT_NE(game::TowerGenerator::Instance.get(), firstTower);
    // The first engine's frame runs with its own state current.
    bool sawOwn = false;
    first.runFor(0.05, 1.0 / 120.0, [&] {
      sawOwn = game::TowerGenerator::Instance.get() == firstTower && game::GameManagement::AutoPlayPlayer;
      return false;
    });
    EXPECT_TRUE(sawOwn);
  }
  // With the second gone, the first is current again.
  EXPECT_EQ(platform::Engine::current(), &first);
  EXPECT_EQ(game::TowerGenerator::Instance.get(), firstTower);
  EXPECT_TRUE(game::GameManagement::AutoPlayPlayer);
}

}  // namespace

// The balance lab's worker threads: each plays whole matches in engines of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/balance/balance_lab.h"
#include "app/balance/balance_match.h"
#include "platform/core/worker_thread.h"

namespace {

// Four engines on four threads give every match the record one thread gives it, in its own
// slot. Played in this process, so that ThreadSanitizer (it runs the Concurrent tests) watches
// the workers.
TEST(ConcurrentBalanceLabTest, FourThreadsGiveTheRecordsOfOne) {
  app::BalanceOptions options;
  options.lastLevel = 2;
  options.matches = 3;
  const std::vector<app::MatchSetup> setups = app::labMatches(options);
  ASSERT_EQ(setups.size(), 12u);
  const app::LabPlay one = app::playOnThreads(setups, 1, nullptr);
  std::vector<int> seen;
  const app::LabPlay four = app::playOnThreads(setups, 4, [&seen](int done) { seen.push_back(done); });
  // A build without threads plays both runs in this thread, and must still agree.
  EXPECT_EQ(one.threads, platform::kThreadsAvailable ? 1 : 0);
  EXPECT_EQ(four.threads, platform::kThreadsAvailable ? 4 : 0);
  ASSERT_EQ(one.records.size(), setups.size());
  ASSERT_EQ(four.records.size(), setups.size());
  for (std::size_t i = 0; i < setups.size(); ++i) {
    SCOPED_TRACE("match " + std::to_string(i));
    const app::MatchRecord& r = four.records[i];
    EXPECT_EQ(r.state, app::MatchRecord::State::Finished);
    EXPECT_EQ(r.level, setups[i].level);
    EXPECT_EQ(r.seed, setups[i].seed);
    EXPECT_EQ(r.player, setups[i].player);
    EXPECT_GT(r.turns, 0);
    EXPECT_TRUE(r == one.records[i]) << "turns " << r.turns << " vs " << one.records[i].turns << ", time "
                                     << r.seconds << " vs " << one.records[i].seconds;
  }
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 12) << "the bar's last figure counts every match";
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

}  // namespace

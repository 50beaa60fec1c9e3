// `stackfire balance`: seeded autoplay matches of a range of levels, for the random and the
// greedy player, played by several threads at once (each match in an engine of its own); the
// figures go to DIR/balance.csv, the chart to DIR/balance.png, and the table to stdout.
#pragma once

#include "app/balance/balance_match.h"
#include "app/program/options.h"

#include <functional>
#include <string>
#include <vector>

namespace app {


// Every match the options ask for, in level, player, seed order.
[[nodiscard]] std::vector<MatchSetup> labMatches(const BalanceOptions& options);

// The records of `setups`, in the same order, and how many worker threads played them.
struct LabPlay {
  std::vector<MatchRecord> records;
  int threads = 0;  // 0: the calling thread played them all
};

// Plays `setups` on up to `jobs` worker threads, each taking the next match not yet taken; a
// build without threads, or a run where no thread would start, plays them in the calling
// thread. A match that failed keeps State::NotPlayed. `progress` is called now and then in
// the calling thread with the number of matches done.
[[nodiscard]] LabPlay playOnThreads(const std::vector<MatchSetup>& setups, int jobs,
                                    const std::function<void(int done)>& progress);

// The whole command: 0 when every match ended with a result and both files were written,
// 1 when a file could not be written or a match failed, 2 on a bad argument.
int runBalance(const BalanceOptions& options);

}  // namespace app

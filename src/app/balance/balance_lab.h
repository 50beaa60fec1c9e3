// `stackfire balance`: seeded autoplay matches of a range of levels, for the random and the
// greedy player, played by several processes at once; the figures go to DIR/balance.csv,
// the chart to DIR/balance.png, and the table to stdout.
#pragma once

#include "app/balance/balance_match.h"
#include "app/program/options.h"

#include <functional>
#include <string>
#include <vector>

namespace app {


// Every match the options ask for, in level, player, seed order.
[[nodiscard]] std::vector<MatchSetup> labMatches(const BalanceOptions& options);

// Plays `setups` in `jobs` worker processes (forked from this one) and returns a record for
// each, in the same order; a match whose process failed keeps State::NotPlayed. `progress`
// is called now and then in this process with the number of matches done.
[[nodiscard]] std::vector<MatchRecord> playInProcesses(const std::vector<MatchSetup>& setups, int jobs,
                                                       const std::function<void(int done)>& progress);

// The whole command: 0 when every match ended with a result and both files were written,
// 1 when a file could not be written or a match failed, 2 on a bad argument.
int runBalance(const BalanceOptions& options);

}  // namespace app

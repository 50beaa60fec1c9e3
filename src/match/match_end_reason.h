// The one line on a result screen that says why the match ended, from what the match
// recorded: which tower fell, or the totals that decided it when the cards ran out.
#pragma once

#include <string>

namespace game {

struct MatchStatistics;

// Empty for a match that has not finished.
[[nodiscard]] std::string matchEndReason(const MatchStatistics& stats);

}  // namespace game

/*
 * Puts a match result into one line of text, rounding healths to a tenth and seconds to a
 * hundredth.
 */
#include "app/result_line.h"

#include "match/match_result.h"

#include <fmt/format.h>

namespace app {

std::string resultLine(const game::MatchResult& r, double matchSeconds) {
  return fmt::format("RESULT {} level {} player {:.1f} enemy {:.1f} time {:.2f}s", r.playerWon ? "win" : "loss", r.level,
                     r.playerHealth, r.enemyHealth, matchSeconds);
}

}  // namespace app

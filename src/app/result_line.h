// The one line that tells a match's result. The headless run prints it, a replay keeps it
// and compares its own against it, so all of them spell it the same.
#pragma once

#include <string>

namespace game {
struct MatchResult;
}

namespace app {

// "RESULT win level 3 player 412.0 enemy 0.0 time 95.32s"
[[nodiscard]] std::string resultLine(const game::MatchResult& result, double matchSeconds);

}  // namespace app

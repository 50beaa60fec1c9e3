// A headless battle: stores the requested level, plays matches (both sides automatic with
// --autoplay) and prints one result line per match.
#pragma once

#include "app/program/options.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class Engine;
}
namespace game {
struct MatchStatistics;
}

namespace app {

// Exit code 0 when every match ended with a result, 2 when game time ran out first, 1 when
// the progress could not be saved at the end or a --stats line could not be written.
// The result lines go to `out`: stdout by default, a test's or a worker's list otherwise.
using LineSink = std::function<void(const std::string&)>;
void printLine(const std::string& line);
int runBattleSession(platform::Engine& engine, const Options& options, const LineSink& out = printLine);

// One --stats line: the match's statistics with the run's seed and the match's number in it.
[[nodiscard]] nlohmann::json statsLine(const game::MatchStatistics& stats, uint64_t seed, int match);

}  // namespace app

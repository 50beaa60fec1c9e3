/*
 * Condenses match records into one row per level and derives the lab's reports from those rows.
 * summarise adds up the records and divides the sums; balanceCsv and balanceTable format the
 * result, with bestPlayer and hardestLevels choosing what the table ranks. standOutLevels compares
 * neighbouring rows, so it relies on the level order that summarise gives. Players are addressed
 * throughout by their position in kLabPlayers.
 */
#include "app/balance/balance_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace app {

namespace {

// Standard normal deviate that leaves 2.5 % in each tail, for a two-sided 95 % interval.
constexpr double kZ95 = 1.959963984540054;

const char* sideName(std::size_t side) { return side == 0 ? "player" : "enemy"; }

}  // namespace

// Gives the index into LevelRow::players. A kind that is not in kLabPlayers gets 0, the index of
// the first player.
std::size_t labPlayerIndex(game::AutoPlayerKind kind) {
  for (std::size_t p = 0; p < kLabPlayerCount; ++p)
    if (kLabPlayers[p] == kind) return p;
  return 0;
}

// Wilson score interval, which stays useful for few matches and for rates of 0 or 1. 8 wins of 10
// give about 0.49 to 0.94; 10 of 10 give about 0.72 to 1, where the plain normal formula would
// give no width at all.
RateInterval winRateInterval(int wins, int matches) {
  // Without matches nothing is known about the rate, so the interval is the whole range; this also
  // keeps n from being zero below.
  if (matches <= 0) return {0, 1};
  const double n = matches;
  const double p = wins / n;
  const double z2 = kZ95 * kZ95;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::vector<LevelRow> summarise(const std::vector<MatchRecord>& records) {
  // The map sorts by level, so the rows come out ascending whatever the order of the records.
  std::map<int, LevelRow> rows;
  for (const MatchRecord& r : records) {
    LevelRow& row = rows[r.level];
    row.level = r.level;
    const std::size_t p = labPlayerIndex(r.player);
    PlayerSummary& s = row.players[p];
    // Counted before the state is looked at, so matches equals wins + losses + noResult.
    ++s.matches;
    if (r.state != MatchRecord::State::Finished) {
      ++s.noResult;
      continue;
    }
    ++(r.playerWon ? s.wins : s.losses);
    // The fields named Mean hold plain sums until the second loop divides them.
    s.timeMean += r.seconds;
    s.timeMax = std::max(s.timeMax, r.seconds);
    s.turnsMean += r.turns;
    for (std::size_t side = 0; side < 2; ++side) {
      s.floorsDestroyedMean[side] += r.floorsDestroyed[side];
      for (std::size_t id = 0; id < r.damage[side].size(); ++id) s.damageMean[side][id] += r.damage[side][id];
    }
    for (std::size_t k = 0; k < r.handOvers.size(); ++k) s.handOversMean[k] += r.handOvers[k];
  }
  std::vector<LevelRow> out;
  for (auto& [level, row] : rows) {
    for (PlayerSummary& s : row.players) {
      // Matches without a result count against the rate: 6 wins, 2 losses and 2 without a result
      // give 0.6, while the means below divide by 8.
      s.winRate = s.matches > 0 ? static_cast<double>(s.wins) / s.matches : 0;
      s.interval = winRateInterval(s.wins, s.matches);
      // Means over the matches that ended: one cut off by the time limit has no length.
      const int finished = s.wins + s.losses;
      // With no finished match the sums are still zero and stay so, and nothing is divided by
      // zero.
      if (finished == 0) continue;
      const double n = finished;
      s.timeMean /= n;
      s.turnsMean /= n;
      for (auto& f : s.floorsDestroyedMean) f /= n;
      for (auto& side : s.damageMean)
        for (double& d : side) d /= n;
      for (double& h : s.handOversMean) h /= n;
    }
    out.push_back(row);
  }
  return out;
}

std::string balanceCsv(const std::vector<LevelRow>& rows) {
  // The lab recognises its own CSV by comparing the first line with kCsvHeaderStart, so a change
  // to the first columns must keep the two in step.
  std::string out = "level";
  for (game::AutoPlayerKind kind : kLabPlayers) {
    const std::string p = game::autoPlayerName(kind);
    out += fmt::format(",{0}_matches,{0}_wins,{0}_losses,{0}_no_result,{0}_win_rate,{0}_win_rate_low,{0}_win_rate_high,"
                       "{0}_time_mean,{0}_time_max,{0}_turns_mean,{0}_floors_destroyed_player,"
                       "{0}_floors_destroyed_enemy",
                       p);
    for (std::size_t side = 0; side < 2; ++side)
      for (int id = game::kFirstCardId; id <= game::kLastCardId; ++id)
        out += fmt::format(",{}_damage_{}_card{}", p, sideName(side), id);
    for (std::size_t k = 0; k < game::kHandOverKinds; ++k)
      out += fmt::format(",{}_handovers_{}", p, game::handOverName(static_cast<game::HandOverKind>(k)));
  }
  out += '\n';
  // The values must follow the header's order: twelve figures, damage by side and card, then
  // hand-overs, for each player. A player without matches still fills its columns, so the rows
  // keep equal length.
  for (const LevelRow& row : rows) {
    out += std::to_string(row.level);
    for (const PlayerSummary& s : row.players) {
      out += fmt::format(",{},{},{},{},{:.4f},{:.4f},{:.4f},{:.2f},{:.2f},{:.2f},{:.3f},{:.3f}", s.matches, s.wins,
                         s.losses, s.noResult, s.winRate, s.interval.low, s.interval.high, s.timeMean, s.timeMax,
                         s.turnsMean, s.floorsDestroyedMean[0], s.floorsDestroyedMean[1]);
      for (const auto& side : s.damageMean)
        for (int id = game::kFirstCardId; id <= game::kLastCardId; ++id) out += fmt::format(",{:.2f}", side[id]);
      for (double h : s.handOversMean) out += fmt::format(",{:.3f}", h);
    }
    out += '\n';
  }
  return out;
}

std::string balanceTable(const std::vector<LevelRow>& rows) {
  // The hardest levels are the best player's: the one a level has to stand up to.
  const std::size_t best = bestPlayer(rows);
  const std::vector<int> hardest = hardestLevels(rows, best, 5);
  // The column titles are fixed text, so they have to match the order of kLabPlayers, and their
  // widths those of the row formats below.
  std::string out = fmt::format("{:>5}  {:<26}{:<26}{:<26}{:>9}{:>9}{:>7}{:>13}  {}\n", "level", "random: win rate [95 %]",
                                "greedy: win rate [95 %]", "search: win rate [95 %]", "mean s", "max s", "turns",
                                "floors lost", fmt::format("hardest for {}", game::autoPlayerName(kLabPlayers[best])));
  for (const LevelRow& row : rows) {
    out += fmt::format("{:>5}  ", row.level);
    for (const PlayerSummary& s : row.players)
      out += fmt::format("{:<26}", s.matches == 0 ? std::string("    -")
                                                  : fmt::format("{:5.1f} % [{:4.1f}, {:5.1f}]", 100 * s.winRate,
                                                                100 * s.interval.low, 100 * s.interval.high));
    // Match length and floors for the greedy player, whose figures the table's levels are
    // tuned to (else the first that played); the CSV has them all.
    const PlayerSummary* g = &row.players[1];
    // Stops at the first player with matches: if only the last one played, g ends there. With no
    // matches at all it also ends on the last, whose means are zero.
    for (std::size_t p = 0; g->matches == 0 && p < kLabPlayerCount; ++p) g = &row.players[p];
    const auto rank = std::find(hardest.begin(), hardest.end(), row.level);
    out += fmt::format("{:>9.1f}{:>9.1f}{:>7.1f}{:>13}  {}\n", g->timeMean, g->timeMax, g->turnsMean,
                       fmt::format("{:.1f} / {:.1f}", g->floorsDestroyedMean[0], g->floorsDestroyedMean[1]),
                       rank == hardest.end() ? std::string() : fmt::format("#{}", rank - hardest.begin() + 1));
  }
  return out;
}

std::size_t bestPlayer(const std::vector<LevelRow>& rows) {
  std::size_t best = 0;
  // Below any real rate, so a player who lost every match can still be chosen.
  double bestRate = -1;
  for (std::size_t p = 0; p < kLabPlayerCount; ++p) {
    double sum = 0;
    int levels = 0;
    for (const LevelRow& row : rows)
      if (row.players[p].matches > 0) {
        sum += row.players[p].winRate;
        ++levels;
      }
    // Each level weighs the same however many matches it had. On a tie the later player wins: 0.8
    // for both greedy and search picks whichever comes later in kLabPlayers.
    if (levels > 0 && sum / levels >= bestRate) {
      bestRate = sum / levels;
      best = p;
    }
  }
  return best;
}

std::vector<int> hardestLevels(const std::vector<LevelRow>& rows, std::size_t player, std::size_t count) {
  std::vector<const LevelRow*> played;
  for (const LevelRow& row : rows)
    if (row.players[player].matches > 0) played.push_back(&row);
  // A stable sort leaves equal win rates in row order, so of levels 3 and 7 at 0.4 the lower is
  // ranked first.
  std::stable_sort(played.begin(), played.end(), [player](const LevelRow* a, const LevelRow* b) {
    return a->players[player].winRate < b->players[player].winRate;
  });
  std::vector<int> out;
  for (std::size_t i = 0; i < played.size() && i < count; ++i) out.push_back(played[i]->level);
  return out;
}

// Takes its own copy because it sorts the values.
DecisionTimes decisionTimes(std::vector<double> seconds) {
  DecisionTimes out;
  out.count = seconds.size();
  if (seconds.empty()) return out;
  std::sort(seconds.begin(), seconds.end());
  const auto at = [&seconds](double q) {
    // Nearest rank, so the answer is a measured time and not a blend of two: of 10 values p50 is
    // the fifth smallest, and p99 the largest, as 9.9 rounds up to 10.
    const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(seconds.size()))) - 1;
    return seconds[std::min(i, seconds.size() - 1)];
  };
  out.p50 = at(0.50);
  out.p99 = at(0.99);
  out.max = seconds.back();
  return out;
}

std::vector<int> standOutLevels(const std::vector<LevelRow>& rows, std::size_t player) {
  std::vector<int> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PlayerSummary& s = rows[i].players[player];
    // Half the width of the level's own interval; the neighbours' uncertainty is not counted.
    const double margin = (s.interval.high - s.interval.low) / 2;
    std::vector<double> neighbours;
    if (i > 0) neighbours.push_back(rows[i - 1].players[player].winRate);
    if (i + 1 < rows.size()) neighbours.push_back(rows[i + 1].players[player].winRate);
    // all_of is true for an empty range, so without this a lone row would be reported as standing
    // out.
    if (neighbours.empty()) continue;
    // The level must clear every neighbour by the margin: 0.80 with a margin of 0.09 stands out
    // beside 0.60 and 0.65, but not beside 0.60 and 0.75. The first and last rows have one
    // neighbour to clear.
    const bool jumps = std::all_of(neighbours.begin(), neighbours.end(), [&](double n) { return s.winRate > n + margin; });
    const bool falls = std::all_of(neighbours.begin(), neighbours.end(), [&](double n) { return s.winRate < n - margin; });
    if (jumps || falls) out.push_back(rows[i].level);
  }
  return out;
}

}  // namespace app

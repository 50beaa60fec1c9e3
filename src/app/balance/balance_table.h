// The balance lab's figures: the matches of each level summed up per player strength, the
// CSV file and the printed table.
#pragma once

#include "app/balance/balance_match.h"

#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace app {

// Every balance.csv starts with this.
inline constexpr const char* kCsvHeaderStart = "level,random_matches,";

inline constexpr game::AutoPlayerKind kLabPlayers[] = {game::AutoPlayerKind::Random, game::AutoPlayerKind::Greedy,
                                                        game::AutoPlayerKind::Search};
inline constexpr std::size_t kLabPlayerCount = std::size(kLabPlayers);
// The player's place in kLabPlayers.
[[nodiscard]] std::size_t labPlayerIndex(game::AutoPlayerKind kind);

// A 95 % interval of a win rate (Wilson's score interval: it stays inside 0 to 1 and is
// sound for the few matches and the rates near 0 or 1 that some levels have).
struct RateInterval {
  double low = 0;
  double high = 0;
};
[[nodiscard]] RateInterval winRateInterval(int wins, int matches);

// One level, one player strength.
struct PlayerSummary {
  int matches = 0;
  int wins = 0;
  int losses = 0;
  int noResult = 0;  // ran out of game time (or the process playing it failed)
  double winRate = 0;
  RateInterval interval;
  double timeMean = 0;  // over the matches with a result
  double timeMax = 0;
  double turnsMean = 0;
  std::array<double, 2> floorsDestroyedMean{};
  std::array<std::array<double, game::kLastCardId + 1>, 2> damageMean{};
  std::array<double, game::kHandOverKinds> handOversMean{};
};

struct LevelRow {
  int level = 0;
  std::array<PlayerSummary, kLabPlayerCount> players;  // in the order of kLabPlayers
};

// Rows in level order; records that were never played count as matches without a result.
[[nodiscard]] std::vector<LevelRow> summarise(const std::vector<MatchRecord>& records);

[[nodiscard]] std::string balanceCsv(const std::vector<LevelRow>& rows);
[[nodiscard]] std::string balanceTable(const std::vector<LevelRow>& rows);

// Levels whose win rate for this player stands out from its neighbours: above every
// neighbour's rate, or below every one, by more than half its own interval's width. The
// first and the last level have one neighbour.
[[nodiscard]] std::vector<int> standOutLevels(const std::vector<LevelRow>& rows, std::size_t player);

// The strongest player that played: the highest mean win rate over the rows (the later one
// of kLabPlayers on a tie, the stronger by design).
[[nodiscard]] std::size_t bestPlayer(const std::vector<LevelRow>& rows);

// The `count` levels that player wins least, hardest first (the lower level on a tie).
[[nodiscard]] std::vector<int> hardestLevels(const std::vector<LevelRow>& rows, std::size_t player, std::size_t count);

// How long the searcher took over its decisions, in seconds.
struct DecisionTimes {
  std::size_t count = 0;
  double p50 = 0;
  double p99 = 0;
  double max = 0;
};
[[nodiscard]] DecisionTimes decisionTimes(std::vector<double> seconds);

}  // namespace app

// The balance lab: its win-rate interval, a small run's CSV adding up to the matches played,
// the same figures whatever the number of threads, the same matches a headless run plays
// with those seeds, and no file of the user's replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "app/balance/balance_lab.h"
#include "app/balance/balance_table.h"
#include "platform/core/worker_thread.h"
#include "platform/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::readFile;
using platform::testing::TempDir;

using game::testing::ProgramRun;
using game::testing::runStackfire;

// The CSV as one map of column name to value per row.
std::vector<std::map<std::string, double>> readCsv(const std::string& text) {
  // The header line supplies the keys for the rows below. A cell that does not start with a number
  // makes std::stod throw, which fails the calling test.
  std::stringstream lines(text);
  std::string line;
  std::getline(lines, line);
  std::vector<std::string> names;
  {
    std::stringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) names.push_back(cell);
  }
  std::vector<std::map<std::string, double>> rows;
  while (std::getline(lines, line)) {
    std::stringstream cells(line);
    std::map<std::string, double> row;
    std::size_t i = 0;
    // Cells beyond the header's end share the key "?"; the count check after the loop then reports
    // the row, as it does one with too few cells.
    for (std::string cell; std::getline(cells, cell, ','); ++i) row[i < names.size() ? names[i] : "?"] = std::stod(cell);
    EXPECT_EQ(i, names.size()) << line;
    rows.push_back(row);
  }
  return rows;
}

TEST(BalanceLabTest, WinRateIntervalsAreWilsonScoreIntervals) {
  // Reference values worked out apart, in Python, from the score interval's formula.
  const struct {
    int wins, matches;
    double low, high;
  } cases[] = {{0, 10, 0.0, 0.2775}, {5, 10, 0.2366, 0.7634}, {10, 10, 0.7225, 1.0}, {150, 200, 0.6857, 0.8049}};
  for (const auto& c : cases) {
    const app::RateInterval r = app::winRateInterval(c.wins, c.matches);
    EXPECT_NEAR(r.low, c.low, 5e-4) << c.wins << "/" << c.matches;
    EXPECT_NEAR(r.high, c.high, 5e-4) << c.wins << "/" << c.matches;
  }
}

TEST(BalanceLabTest, StandOutLevelsJumpOrFallBackFromBothNeighbours) {
  // Builds one row per entry, numbered from level 1, and gives all players of a level the same
  // record, so the figures are alike whichever player is examined.
  auto rows = [](std::vector<int> winsOf20) {
    std::vector<app::LevelRow> out;
    for (std::size_t i = 0; i < winsOf20.size(); ++i) {
      app::LevelRow row;
      row.level = static_cast<int>(i) + 1;
      for (auto& p : row.players) {
        p.matches = 20;
        p.wins = winsOf20[i];
        p.winRate = winsOf20[i] / 20.0;
        p.interval = app::winRateInterval(p.wins, p.matches);
      }
      out.push_back(row);
    }
    return out;
  };
  EXPECT_TRUE(app::standOutLevels(rows({18, 16, 14, 12, 10}), 1).empty()) << "a steady fall";
  // Level 3 wins 0.2 between neighbours at 0.8 and 0.6. Level 4 also lies above both of its
  // neighbours, 0.2 and 0.5, but its own interval of about 0.39 to 0.78 holds 0.5, so it is not
  // expected in the list.
  EXPECT_EQ(app::standOutLevels(rows({18, 16, 4, 12, 10}), 1), std::vector<int>{3}) << "a dip";
  EXPECT_EQ(app::standOutLevels(rows({18, 16, 14, 20, 12, 10}), 1), std::vector<int>{4}) << "a jump";
  // Level 3's rate of 0.75 is below the 0.8 on both sides, yet its interval, about 0.53 to 0.89,
  // holds 0.8.
  EXPECT_TRUE(app::standOutLevels(rows({18, 16, 15, 16, 13}), 1).empty()) << "within the interval";
}

TEST(BalanceLabTest, TheHardestLevelsAreTheBestPlayersAndDecisionTimesAreRanks) {
  // Win rates per level: random, greedy, search; search is the best on average, though not
  // on level 3; levels 2 and 4 tie for it. An unplayed player never counts as the best.
  const double rates[][3] = {{0.9, 0.9, 1.0}, {0.2, 0.5, 0.6}, {0.1, 0.8, 0.5}, {0.4, 0.4, 0.6}};
  std::vector<app::LevelRow> rows;
  for (std::size_t i = 0; i < std::size(rates); ++i) {
    app::LevelRow row;
    row.level = static_cast<int>(i) + 1;
    for (std::size_t p = 0; p < 3; ++p) {
      row.players[p].matches = 10;
      row.players[p].winRate = rates[i][p];
    }
    rows.push_back(row);
  }
  // The averages are 0.4 for random, 0.65 for greedy and 0.675 for search, so index 2 wins by a
  // small margin.
  ASSERT_EQ(app::bestPlayer(rows), 2u);
  // Search does worst on level 3 with 0.5; levels 2 and 4 both stand at 0.6, and the lower level
  // number goes first.
  EXPECT_EQ(app::hardestLevels(rows, 2, 2), (std::vector<int>{3, 2}));
  // Asking for nine levels when there are four gives all four, ordered by random's rates: 0.1,
  // 0.2, 0.4, 0.9.
  EXPECT_EQ(app::hardestLevels(rows, 0, 9), (std::vector<int>{3, 2, 4, 1}));
  // A default summary stands for a player with no matches. With search blanked out, greedy's 0.65
  // beats random's 0.4.
  for (auto& row : rows) row.players[2] = app::PlayerSummary{};
  EXPECT_EQ(app::bestPlayer(rows), 1u);
  EXPECT_NE(app::balanceTable(rows).find("hardest for greedy"), std::string::npos);

  std::vector<double> seconds;
  // The times go in from longest to shortest, so the percentiles come out right only if the
  // input's order does not matter. Among 0.01 to 1.00 the 50th value is 0.50 and the 99th is 0.99.
  for (int i = 100; i >= 1; --i) seconds.push_back(i / 100.0);
  const app::DecisionTimes t = app::decisionTimes(seconds);
  EXPECT_EQ(t.count, 100u);
  EXPECT_DOUBLE_EQ(t.p50, 0.50);
  EXPECT_DOUBLE_EQ(t.p99, 0.99);
  EXPECT_DOUBLE_EQ(t.max, 1.00);
  EXPECT_EQ(app::decisionTimes({}).count, 0u);
}

// Plays one small balance run for the whole suite and keeps its folder and output for the tests to
// read. The tests write their own runs to other subfolders, so the shared results in "three" stay
// unchanged whatever order they run in.
class BalanceRunTest : public ::testing::Test {
 protected:
  static constexpr int kMatches = 3;
  // Levels 1 and 2, three seeds each, for both players.
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    run_ = new ProgramRun(runStackfire("balance --levels 1-2 --matches 3 --jobs 3 --no-progress --out " +
                                    (*dir_ / "three").string()));
  }
  static void TearDownTestSuite() {
    delete run_;
    delete dir_;
  }
  static inline TempDir* dir_ = nullptr;
  static inline ProgramRun* run_ = nullptr;
};

TEST_F(BalanceRunTest, TheCsvOfASmallRunAddsUpToTheMatchesPlayed) {
  ASSERT_EQ(run_->exitCode, 0) << run_->output;
  const auto rows = readCsv(readFile(*dir_ / "three" / "balance.csv"));
  ASSERT_EQ(rows.size(), 2u);
  int played = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    EXPECT_EQ(row.at("level"), static_cast<double>(i + 1));
    for (const std::string p : {"random", "greedy"}) {
      const double matches = row.at(p + "_matches");
      EXPECT_EQ(matches, kMatches);
      played += static_cast<int>(matches);
      // The three outcomes must cover each match exactly once.
      EXPECT_EQ(row.at(p + "_wins") + row.at(p + "_losses") + row.at(p + "_no_result"), matches) << p;
      // The tolerance allows for a rounded rate in the CSV: one win in three is 0.3333..., which
      // no decimal figure gives exactly.
      EXPECT_NEAR(row.at(p + "_win_rate"), row.at(p + "_wins") / matches, 1e-4) << p;
      EXPECT_LE(row.at(p + "_win_rate_low"), row.at(p + "_win_rate"));
      EXPECT_GE(row.at(p + "_win_rate_high"), row.at(p + "_win_rate"));
      EXPECT_LE(row.at(p + "_time_mean"), row.at(p + "_time_max"));
      EXPECT_GT(row.at(p + "_time_mean"), 10) << "a match lasts longer than the arrow's spin";
      // Every turn ends in one hand-over of some kind.
      double handOvers = 0;
      for (const char* kind : {"box", "floor", "shock", "unit", "bomber", "drone", "heal", "time"})
        handOvers += row.at(p + "_handovers_" + kind);
      // Eight printed means are added and compared with a ninth, so small rounding differences are
      // let through.
      EXPECT_NEAR(handOvers, row.at(p + "_turns_mean"), 0.01) << p;
      EXPECT_GT(handOvers, 0) << p;
      // A destroyed floor lost all of its 100 health or more to the other side's cards.
      for (const std::string side : {"player", "enemy"}) {
        double damage = 0;
        for (int card = 1; card <= 13; ++card) damage += row.at(p + "_damage_" + side + "_card" + std::to_string(card));
        const double destroyed = row.at(p + "_floors_destroyed_" + (side == "player" ? "enemy" : "player"));
        // One side's damage is set against the other side's lost floors: if the player destroys 2
        // enemy floors per match on average, the player's card columns must add up to at least
        // 200. The 0.05 absorbs rounding over the thirteen columns.
        EXPECT_GE(damage + 0.05, 100 * destroyed) << p << " " << side;
        EXPECT_GT(damage, 0) << p << " " << side;
      }
    }
  }
  // Two levels, two players and three seeds make the 12 matches that the program's output must
  // also report.
  EXPECT_EQ(played, 2 * 2 * kMatches);
  EXPECT_NE(run_->output.find("12 matches in"), std::string::npos) << run_->output;
  EXPECT_TRUE(fs::file_size(*dir_ / "three" / "balance.png") > 1000);
}

TEST_F(BalanceRunTest, OneThreadGivesTheSameFiguresAndTheSeedsAreTheHeadlessRunsSeeds) {
  ASSERT_EQ(run_->exitCode, 0) << run_->output;
  const ProgramRun one =
      runStackfire("balance --levels 1-2 --matches 3 --jobs 1 --no-progress --out " + (*dir_ / "one").string());
  ASSERT_EQ(one.exitCode, 0) << one.output;
  // The whole files are compared as text, so row order and number format must not depend on the
  // thread count either.
  EXPECT_EQ(readFile(*dir_ / "one" / "balance.csv"), readFile(*dir_ / "three" / "balance.csv"));

  // Level 2's greedy matches are the headless program's matches of seeds 1 to 3.
  const auto rows = readCsv(readFile(*dir_ / "three" / "balance.csv"));
  int wins = 0;
  double longest = 0;
  for (int seed = 1; seed <= kMatches; ++seed) {
    const ProgramRun match = runStackfire("--headless --scene battle --memory-store --autoplay --quiet --player greedy "
                                       "--level 2 --seed " + std::to_string(seed));
    ASSERT_EQ(match.exitCode, 0) << match.output;
    wins += match.output.starts_with("RESULT win") ? 1 : 0;
    // The marker " time " is six characters long, so the number starts at offset 6, and std::stod
    // stops reading where the number ends.
    const auto at = match.output.find(" time ");
    ASSERT_NE(at, std::string::npos) << match.output;
    longest = std::max(longest, std::stod(match.output.substr(at + 6)));
  }
  // Row 1 is level 2, since the rows start at level 1.
  EXPECT_EQ(rows[1].at("greedy_wins"), wins);
  EXPECT_NEAR(rows[1].at("greedy_time_max"), longest, 0.006);
}

TEST_F(BalanceRunTest, OnePlayerAloneGivesThatPlayersFiguresOfTheFullRun) {
  ASSERT_EQ(run_->exitCode, 0) << run_->output;
  const ProgramRun greedy = runStackfire("balance --levels 1-2 --matches 3 --jobs 2 --player greedy --no-progress --out " +
                                      (*dir_ / "greedy").string());
  ASSERT_EQ(greedy.exitCode, 0) << greedy.output;
  const auto both = readCsv(readFile(*dir_ / "three" / "balance.csv"));
  const auto alone = readCsv(readFile(*dir_ / "greedy" / "balance.csv"));
  ASSERT_EQ(alone.size(), both.size());
  for (std::size_t i = 0; i < alone.size(); ++i) {
    // The random player's columns are still in the file, with no matches counted, so the two files
    // can be compared column by column.
    EXPECT_EQ(alone[i].at("random_matches"), 0);
    for (const auto& [column, value] : alone[i])
      if (column.starts_with("greedy_")) {
        EXPECT_EQ(value, both[i].at(column)) << column;
      }
  }
  // Two levels with three seeds for one player give 6 matches, half of the full run's 12.
  EXPECT_NE(greedy.output.find("6 matches in"), std::string::npos) << greedy.output;
  EXPECT_EQ(greedy.output.find("for the random player"), std::string::npos) << greedy.output;
}

TEST(BalanceLabFilesTest, AFileOfTheUsersAtTheLabsNamesIsLeftAlone) {
  TempDir dir;
  for (const char* name : {"balance.csv", "balance.png"}) {
    // Each round starts from an empty folder. Otherwise the first round's balance.csv would still
    // be there in the second, and the refusal would say nothing about balance.png.
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    std::ofstream(dir / name) << "the user's own notes\n";
    const ProgramRun run = runStackfire("balance --levels 1 --matches 1 --jobs 1 --no-progress --out " + dir.path().string());
    EXPECT_EQ(run.exitCode, 2) << name << ": " << run.output;
    EXPECT_NE(run.output.find("is not"), std::string::npos) << run.output;
    // The exit code alone would not show that the file survived, so its content is read back as
    // well.
    EXPECT_EQ(readFile(dir / name), "the user's own notes\n") << name;
  }
  // What the lab wrote it writes again.
  fs::remove_all(dir.path());
  // The first pass writes into an empty folder and the second finds the lab's own files there;
  // both must succeed, so the refusal above cannot rest on the file names alone.
  for (int i = 0; i < 2; ++i) {
    const ProgramRun run = runStackfire("balance --levels 1 --matches 1 --jobs 1 --no-progress --out " + dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
  }
}

}  // namespace

// The headless program as a player of long runs uses it: result lines, exit codes and the
// way on through the result screens.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "program_run.h"
#include "platform/services/temp_dir.h"

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

using game::testing::ProgramRun;

// Only the output: the result lines a script reads come on stdout.
ProgramRun runStackfire(const std::string& arguments) {
  return game::testing::runStackfire("--headless --scene battle --memory-store " + arguments, "",
                                     game::testing::Streams::OutputOnly);
}

std::vector<std::string> resultLines(const ProgramRun& run) {
  std::vector<std::string> out;
  for (const auto& l : run.lines())
    if (l.starts_with("RESULT ")) out.push_back(l);
  return out;
}

bool hasLine(const ProgramRun& run, const std::string& part) {
  for (const auto& l : run.lines())
    if (l.find(part) != std::string::npos) return true;
  return false;
}

// Next level after a win (or, with --same-level, the same one), the same level again after
// a loss, each press a real tap on the result screen's button or the restart it stands for.
TEST(HeadlessSessionTest, GoesOnThroughTheResultScreensForEveryMatch) {
  struct Case {
    const char* extra;
    bool winMovesOn;
  };
  for (const Case& c : {Case{"", true}, Case{" --same-level", false}}) {
    SCOPED_TRACE(c.extra);
    const ProgramRun run = runStackfire(std::string("--autoplay --level 1 --seed 5 --matches 3 --quiet") + c.extra);
    ASSERT_EQ(run.exitCode, 0);
    const auto results = resultLines(run);
    ASSERT_EQ(results.size(), 3u);
    const std::regex format(R"(RESULT (win|loss) level (\d+) player \d+\.\d enemy \d+\.\d time \d+\.\d\ds)");
    int expectedLevel = 1;
    int wins = 0;
    for (const auto& line : results) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(line, m, format)) << line;
      EXPECT_EQ(std::stoi(m[2]), expectedLevel) << line;
      if (m[1] == "win") ++wins, expectedLevel += c.winMovesOn ? 1 : 0;
    }
    EXPECT_GT(wins, 0) << "a win must come before the next match for the case to show anything";
    EXPECT_FALSE(hasLine(run, "missed its button")) << "the taps reach the buttons";
  }
}

TEST(HeadlessSessionTest, NoResultInTimeIsReportedWithExitCodeTwo) {
  const ProgramRun run = runStackfire("--autoplay --level 1 --seed 5 --seconds 5");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(resultLines(run), (std::vector<std::string>{"RESULT none: no result after 5 seconds"}));
  EXPECT_TRUE(hasLine(run, "] INFO    card num 1")) << "the log comes with game-time stamps";
}

// Without autoplay nobody plays the player's cards: those turns time out and the enemy
// plays the board empty.
TEST(HeadlessSessionTest, WithoutAutoplayThePlayersTurnsTimeOut) {
  const ProgramRun run = runStackfire("--level 1 --seed 3");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(resultLines(run).size(), 1u);
  EXPECT_TRUE(hasLine(run, "Time's up!"));
  EXPECT_FALSE(hasLine(run, "PowerCheck called. IsPlayer: True"));
}

// A seed replays its match exactly; another seed plays another one.
TEST(HeadlessSessionTest, TheSameSeedReplaysTheSameMatch) {
  const auto a = resultLines(runStackfire("--autoplay --level 6 --seed 17 --quiet"));
  const auto b = resultLines(runStackfire("--autoplay --level 6 --seed 17 --quiet"));
  const auto c = resultLines(runStackfire("--autoplay --level 6 --seed 18 --quiet"));
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

// --stats appends one JSON line a match, each saying what its RESULT line says.
TEST(HeadlessSessionTest, StatisticsAreAppendedOneLineAMatch) {
  platform::testing::TempDir dir;
  const std::string file = (dir / "stats.jsonl").string();
  std::vector<std::string> results;
  for (int run = 0; run < 2; ++run) {
    const ProgramRun r = runStackfire("--autoplay --level 2 --seed 3 --matches 2 --quiet --stats " + file);
    ASSERT_EQ(r.exitCode, 0);
    for (const auto& l : resultLines(r)) results.push_back(l);
  }
  std::ifstream in(file);
  std::vector<nlohmann::json> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
  ASSERT_EQ(lines.size(), 4u) << "the second run appended its matches";
  ASSERT_EQ(results.size(), 4u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const nlohmann::json& j = lines[i];
    EXPECT_EQ(j["match"], i % 2 + 1);
    EXPECT_EQ(j["seed"], 3);
    const std::regex format(R"(RESULT (win|loss) level (\d+) player (\d+\.\d) enemy (\d+\.\d) time (\d+\.\d\d)s)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(results[i], m, format)) << results[i];
    EXPECT_EQ(j["result"], m[1].str());
    EXPECT_EQ(j["level"], std::stoi(m[2]));
    EXPECT_NEAR(j["player"]["health"].get<double>(), std::stod(m[3]), 0.05);
    EXPECT_NEAR(j["enemy"]["health"].get<double>(), std::stod(m[4]), 0.05);
    EXPECT_NEAR(j["time"].get<double>(), std::stod(m[5]), 0.01);
    EXPECT_EQ(j["coins"].get<int>() > 0, m[1] == "win");
  }
  EXPECT_EQ(lines[0], lines[2]) << "the same seed, the same statistics";
}

}  // namespace

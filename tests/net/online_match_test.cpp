// Two headless clients play one seeded match through the server, each seat's taps made by
// its client's greedy player: both copies and the server's must come to one result with
// equal hashes at every turn, and the replay each client keeps must play back on its own.
#include "net/server_fixture.h"

#include "app/replay/replay_file.h"
#include "platform/services/whole_file.h"
#include "program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>

namespace net::testing {
namespace {

using game::testing::ProgramRun;
using game::testing::runStackfire;

// Gives the first line that starts with the prefix, or an empty string when none does. The test
// relies on both outcomes: RESULT and LATENCY must be found, MISMATCH must not.
std::string lineStarting(const ProgramRun& run, const std::string& prefix) {
  for (const std::string& line : run.lines())
    if (line.starts_with(prefix)) return line;
  return "";
}

// An unreadable or malformed file is reported as a failed expectation and comes back as an empty
// Replay, not as an exception. The caller carries on with it until its check for a replay without
// turns ends the test.
app::Replay readReplay(const std::filesystem::path& path) {
  const auto text = platform::readWholeFile(path.string());
  auto parsed = app::parseReplay(text.text.value_or(""));
  EXPECT_TRUE(parsed.replay) << path << ": " << parsed.error;
  return parsed.replay.value_or(app::Replay{});
}

class OnlineMatchTest : public ServerFixture {};

TEST_F(OnlineMatchTest, TwoGreedyClientsAgreeWithTheServerOnEveryTurnAndTheResult) {
  startServer(/*speed=*/40);
  const auto folder = std::filesystem::temp_directory_path() / ("stackfire_online_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto client = [&](const std::string& name) {
    // The name is copied because it refers to a temporary string that is gone once client()
    // returns, while the thread still needs it. The folder can stay a reference: it outlives both
    // futures.
    return std::async(std::launch::async, [&, name] {
      return runStackfire("--headless --quiet --memory-store --connect " + url() +
                              " --quick --level 3 --autoplay --player greedy --record " + (folder / name).string(),
                          "", game::testing::Streams::OutputOnly);
    });
  };
  auto first = client("first.json");
  auto second = client("second.json");
  // Both clients are already running before the first wait, since neither can finish the match
  // without the other.
  const ProgramRun a = first.get();
  const ProgramRun b = second.get();
  ASSERT_EQ(a.exitCode, 0) << a.output;
  ASSERT_EQ(b.exitCode, 0) << b.output;

  const std::string result = lineStarting(a, "RESULT ");
  // A forfeit also prints a RESULT line, so a plain prefix check would accept a match that was
  // abandoned.
  ASSERT_TRUE(result.starts_with("RESULT win") || result.starts_with("RESULT loss")) << a.output;
  EXPECT_EQ(lineStarting(b, "RESULT "), result);
  // The server logs from its own thread, so its line may come after both clients have exited.
  const auto line = matchLine(5s);
  ASSERT_TRUE(line) << "no match line in the server's log";
  EXPECT_NE(line->find(": " + result + " ("), std::string::npos) << *line;
  // The leading space matters: without it "10 hash mismatches" would match as well.
  EXPECT_NE(line->find(" 0 hash mismatches"), std::string::npos) << *line;
  EXPECT_EQ(lineStarting(a, "MISMATCH") + lineStarting(b, "MISMATCH"), "");

  // Both seats tapped: a client measures only its own taps that the server stamped.
  EXPECT_NE(lineStarting(a, "LATENCY "), "") << a.output;
  EXPECT_NE(lineStarting(b, "LATENCY "), "") << b.output;
  const app::Replay firstReplay = readReplay(folder / "first.json");
  const app::Replay secondReplay = readReplay(folder / "second.json");
  EXPECT_EQ(firstReplay.enemy, "human");
  EXPECT_EQ(firstReplay.inputs.size(), secondReplay.inputs.size());
  // Without turns the loop below would compare nothing and pass. The equal sizes checked next let
  // one index serve both lists.
  ASSERT_FALSE(firstReplay.turns.empty());
  ASSERT_EQ(firstReplay.turns.size(), secondReplay.turns.size());
  for (std::size_t t = 0; t < firstReplay.turns.size(); ++t)
    EXPECT_EQ(firstReplay.turns[t].hashes.whole(), secondReplay.turns[t].hashes.whole()) << "turn " << t + 1;
  EXPECT_EQ(firstReplay.result, result);
  EXPECT_EQ(secondReplay.result, result);

  for (const char* name : {"first.json", "second.json"}) {
    const ProgramRun replay = runStackfire("--headless --quiet --replay " + (folder / name).string());
    EXPECT_EQ(replay.exitCode, 0) << name << ": " << replay.output;
    EXPECT_NE(replay.output.find("replay matches"), std::string::npos) << name << ": " << replay.output;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace net::testing

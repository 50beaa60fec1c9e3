// What the program refuses before it starts: values that are not numbers, paths that are not
// what they must be, a store it cannot use; and where a window run's log goes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "program_run.h"
#include "platform/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::readFile;
using platform::testing::TempDir;
using platform::testing::writeFile;

using game::testing::ProgramRun;
using game::testing::runStackfire;

TEST(CommandLineTest, ValuesThatAreNoNumbersTheGameCanUseAreRefused) {
  const char* cases[] = {"--seconds nan", "--seconds inf", "--speed nan",    "--frame-time nan",
                         "--at nan",      "--seed -5",     "--seed 1.5",     "--level 2147483647",
                         "--level 0",     "--store ''",    "--at 1e9 --screenshot x.png",
                         // one past the largest seed, and far past it: never clamped to another match
                         "--seed 18446744073709551616", "--seed 99999999999999999999999999"};
  for (const char* arguments : cases) {
    const ProgramRun run = runStackfire(std::string("--headless --scene battle --autoplay --matches 1 --seconds 1 ") + arguments);
    EXPECT_NE(run.exitCode, 0) << arguments;
    EXPECT_EQ(run.output.find("RESULT"), std::string::npos) << arguments << ": " << run.output;
  }
}

// What the program says must tell a player what to do next, not only that something failed.
TEST(CommandLineTest, MessagesNameWhatIsWrongAndWhatIsAllowed) {
  struct Case {
    const char* arguments;
    int exitCode;  // -1: any failure
    const char* says;
  };
  const Case cases[] = {
      {"--version", 0, "stackfire 0."},
      {"--help", 0, "POSITIVE=900"},  // --seconds shows its default
      {"--headless --level abc", -1, "not a number: abc"},
      {"--headless --level 0", -1, "levels are numbered from 1 to 2147483646"},
      {"--headless --at 5", -1, "requires --screenshot"},
      {"--screenshot x.jpg --memory-store", -1, "PNG"},
      {"--headless --seed 18446744073709551616", -1, "seeds go from 0 to 18446744073709551615"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = runStackfire(c.arguments);
    if (c.exitCode < 0)
      EXPECT_NE(run.exitCode, 0) << c.arguments;
    else
      EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << ": " << run.output;
    EXPECT_EQ(run.output.find("RESULT"), std::string::npos) << c.arguments << ": " << run.output;
  }
}

// The match played for want of a display is nobody's progress: it writes nothing where the
// player's store lives and ends with a readable summary, not the whole log.
TEST(CommandLineTest, WithoutADisplayAMatchIsPlayedInMemoryAndSummed) {
  TempDir dir;
  const ProgramRun run = runStackfire("--seed 3", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME=" +
                                                   dir.path().string() + " XDG_DATA_HOME=" + dir.path().string() + " ");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("in-memory store"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("level 1. Your tower: "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Match time "), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("RESULT"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("] info "), std::string::npos) << "no game log without --verbose: " << run.output;
  EXPECT_TRUE(fs::is_empty(dir.path())) << "nothing is written to the player's data folder";
}

#ifdef STACKFIRE_HAS_SDL
TEST(CommandLineTest, AMissingDisplayIsNamed) {
  const ProgramRun run =
      runStackfire("--memory-store --seconds 1 --quiet", "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:55 ");
  EXPECT_NE(run.output.find("cannot open display :55"), std::string::npos) << run.output;
}
#endif

// A store the game cannot use is said at once, before any game time is spent, and nothing
// is made or moved for it: not a folder the player mistyped, not a lock, not a copy aside.
// A window is a player's: the terminal shows where the log is and what went wrong, the whole
// log goes to the file beside the store (or to --log). Runs under a virtual display when the
// machine has one (xvfb-run), as a player's desktop would.
TEST(CommandLineTest, AWindowRunLogsBesideTheStoreAndTheTerminalShowsOnlyWhatAPlayerNeeds) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run on this machine";
  TempDir dir;
  struct Case {
    const char* what;
    std::string arguments;
    fs::path logFile;
  };
  const Case cases[] = {
      {"beside the store", "--store " + (dir / "s.json").string(), dir / "s.log"},
      {"--log", "--store " + (dir / "t.json").string() + " --log " + (dir / "mine.log").string(), dir / "mine.log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun run = runStackfire(c.arguments + " --autoplay --seed 3 --frames 240",
                                     "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=no-such-driver "
                                     "timeout 120 xvfb-run -a ");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("] INFO "), std::string::npos) << "no game log on the terminal: " << run.output;
    EXPECT_NE(run.output.find("No audio device"), std::string::npos) << "a warning is what a player needs";
    const std::string log = readFile(c.logFile);
    EXPECT_NE(log.find("] INFO "), std::string::npos) << "the whole log is in " << c.logFile;
    if (std::string(c.what) == "beside the store") {
      EXPECT_NE(run.output.find("The game's log is in " + c.logFile.string()), std::string::npos) << run.output;
    } else {
      EXPECT_FALSE(fs::exists(dir / "t.log")) << "--log is where the log goes";
    }
  }
}

TEST(CommandLineTest, AStorePathTheGameCannotUseIsRefusedWithExitCodeTwoAndLeftAlone) {
  TempDir dir;
  fs::create_directories(dir / "Documents" / "letters");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  writeFile(dir / "blocker", "a file where the store's folder should be");
  const std::pair<fs::path, std::string> cases[] = {
      {dir / "Documents", "it is a folder"},
      {dir / "pipe", "not a store file"},
      {dir / "mistyped" / "sub" / "store.json", "the folder " + (dir / "mistyped" / "sub").string() + " does not exist"},
      {dir / "blocker" / "store.json", "blocker is not a folder"},
  };
  for (const auto& [path, says] : cases) {
    SCOPED_TRACE(path.string());
    const auto type = fs::symlink_status(path).type();
    const ProgramRun run = runStackfire("--headless --scene battle --autoplay --seconds 1 --store " + path.string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("cannot use the store"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(says), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("RESULT"), std::string::npos) << "refused before the match: " << run.output;
    EXPECT_EQ(fs::symlink_status(path).type(), type);
    EXPECT_FALSE(fs::exists(fs::path(path) += ".corrupt-1"));
    EXPECT_FALSE(fs::exists(fs::path(path) += ".lock"));
  }
  EXPECT_TRUE(fs::exists(dir / "Documents" / "letters"));
  EXPECT_FALSE(fs::exists(dir / "mistyped")) << "no folder the player did not ask for";
  EXPECT_EQ(readFile(dir / "blocker"), "a file where the store's folder should be");
}

TEST(CommandLineTest, AScreenshotThatCannotBeWrittenIsRefusedBeforeTheGameRuns) {
  const ProgramRun run = runStackfire("--memory-store --scene battle --at 3000 --screenshot /nonexistent-folder/shot.png");
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("cannot write the screenshot"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Ran "), std::string::npos);
}

// Statistics are only ever appended to a regular file.
TEST(CommandLineTest, AStatisticsPathThatIsNoRegularFileIsRefusedBeforeTheGameRuns) {
  TempDir dir;
  fs::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  for (const fs::path& path : {dir / "folder", dir / "pipe", dir / "missing" / "stats.jsonl"}) {
    const ProgramRun run =
        runStackfire("--headless --memory-store --scene battle --autoplay --seconds 1 --stats " + path.string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("cannot write the statistics"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("RESULT"), std::string::npos) << run.output;
  }
  EXPECT_EQ(fs::symlink_status(dir / "pipe").type(), fs::file_type::fifo);
}

// Every file the run writes is checked before the run: a pipe nobody reads would hold it for
// ever, a folder or a missing folder would lose what it writes. `timeout` turns a hang into a
// failure here instead of a stuck suite.
TEST(CommandLineTest, AnOutputPathThatCannotTakeAFileIsRefusedBeforeTheGameRuns) {
  TempDir dir;
  fs::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  struct Option {
    const char* flag;
    const char* says;
  };
  const Option options[] = {{"--log", "cannot write the log"},
                            {"--analytics", "cannot write the analytics"},
                            {"--stats", "cannot write the statistics"},
                            {"--record", "cannot write the replay"}};
  for (const Option& option : options) {
    for (const fs::path& path : {dir / "folder", dir / "pipe", dir / "missing" / "out.json"}) {
      SCOPED_TRACE(std::string(option.flag) + " " + path.string());
      const ProgramRun run = runStackfire(
          "--headless --memory-store --scene battle --autoplay --seconds 1 " + std::string(option.flag) + " " +
              path.string(),
          "timeout 60 ");
      EXPECT_EQ(run.exitCode, 2) << run.output;
      EXPECT_NE(run.output.find(option.says), std::string::npos) << run.output;
      EXPECT_EQ(run.output.find("RESULT"), std::string::npos) << run.output;
    }
  }
  EXPECT_EQ(fs::symlink_status(dir / "pipe").type(), fs::file_type::fifo);
  EXPECT_TRUE(fs::is_empty(dir / "folder"));
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

}  // namespace

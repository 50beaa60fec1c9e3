// What the program refuses before it starts: values that are not numbers, paths that are not
// what they must be; and that a lost save does not end as a success.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::TempDir;
using platform::testing::writeFile;

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

ProgramRun stackfire(const std::string& arguments) {
  ProgramRun run;
  const std::string command = std::string(STACKFIRE_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(CommandLineTest, ValuesThatAreNoNumbersTheGameCanUseAreRefused) {
  const char* cases[] = {"--seconds nan", "--seconds inf", "--speed nan",    "--frame-time nan",
                         "--at nan",      "--seed -5",     "--seed 1.5",     "--level 2147483647",
                         "--level 0",     "--store ''",    "--at 1e9 --screenshot x.png"};
  for (const char* arguments : cases) {
    const ProgramRun run = stackfire(std::string("--headless --scene battle --autoplay --matches 1 --seconds 1 ") + arguments);
    EXPECT_NE(run.exitCode, 0) << arguments;
    EXPECT_EQ(run.output.find("RESULT"), std::string::npos) << arguments << ": " << run.output;
  }
}

TEST(CommandLineTest, AStorePathThatIsNoStoreFileIsRefusedWithExitCodeTwoAndLeftAlone) {
  TempDir dir;
  fs::create_directories(dir / "Documents" / "letters");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  for (const char* name : {"Documents", "pipe"}) {
    const fs::path path = dir / name;
    const auto type = fs::symlink_status(path).type();
    const ProgramRun run = stackfire("--headless --scene battle --autoplay --seconds 1 --store " + path.string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("cannot use the store"), std::string::npos) << run.output;
    EXPECT_EQ(fs::symlink_status(path).type(), type);
    EXPECT_FALSE(fs::exists(fs::path(path) += ".corrupt-1"));
    EXPECT_FALSE(fs::exists(fs::path(path) += ".lock"));
  }
  EXPECT_TRUE(fs::exists(dir / "Documents" / "letters"));
}

TEST(CommandLineTest, AScreenshotThatCannotBeWrittenIsRefusedBeforeTheGameRuns) {
  const ProgramRun run = stackfire("--memory-store --scene battle --at 3000 --screenshot /nonexistent-folder/shot.png");
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("cannot write the screenshot"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Ran "), std::string::npos);
}

TEST(CommandLineTest, ARunWhoseSaveFailsEndsWithAnError) {
  TempDir dir;
  writeFile(dir / "blocker", "a file where the store's folder should be");
  const ProgramRun run = stackfire("--headless --scene battle --autoplay --level 1 --seed 1 --store " +
                            (dir / "blocker" / "sub" / "store.json").string());
  EXPECT_NE(run.output.find("RESULT win"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Could not save the key-value store"), std::string::npos);
  EXPECT_EQ(run.exitCode, 1);
}

}  // namespace

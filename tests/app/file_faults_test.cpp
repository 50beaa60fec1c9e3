// A disk that fails: half-way through a read, every file the game reads is left as it is and no
// fresh file is saved over it; on a write, a flush or the rename that ends a save, the last
// whole save stays. Either way the run says what failed. The failures are injected with a small
// preloaded library (tests/support/file_fault_preload.cpp) so the real program meets a real EIO
// from the system call, where a stream reader would have taken it for the end of the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/services/temp_dir.h"
#include "file_fault.h"

#ifdef STACKFIRE_FILE_FAULT_LIBRARY

namespace {

namespace fs = std::filesystem;
using game::testing::ProgramRun;
using platform::testing::readFile;
using platform::testing::TempDir;
using platform::testing::writeFile;

const std::string store = R"({"Coins": 500, "CurrentLevel": 3})";

std::vector<fs::path> entries(const fs::path& folder) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(FileFaultTest, AReadErrorHalfWayLeavesTheFileAsItIsAndTheRunSaysSo) {
  struct Case {
    const char* what;
    const char* file;       // in the test's folder, failing after its first read
    std::string content;
    const char* arguments;  // after the folder's store; "{dir}" is the test's folder
    int exitCode;           // -1: any failure, but not 0; -2: not checked (the run may go on)
    const char* says;
  };
  const Case cases[] = {
      {"store", "s.json", store, "--headless --scene battle --autoplay --quiet --seed 2 --store {dir}/s.json", 1,
       "cannot be read (Input/output error)"},
      {"notifications beside the store", "s.notifications.json", "{\"version\": 1, \"nextId\": 7}",
       "--headless --scene battle --autoplay --quiet --seed 2 --store {dir}/s.json", -2,
       "Notification file"},
      {"replay", "r.json", "{\"format\": \"stackfire replay\"}", "--headless --replay {dir}/r.json", -1,
       "cannot be read: Input/output error"},
      {"level table", "assets/levels.json", "", "--headless --scene battle --autoplay --quiet --seed 2 --store {dir}/s.json",
       -1, "JSON file not found in Resources."},  // the game's own line for a table it cannot have
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / c.file;
    const std::string levels = readFile(fs::path(STACKFIRE_ASSETS_DIR) / "levels.json");
    writeFile(dir / "assets" / "levels.json", levels);
    writeFile(file, c.content.empty() ? levels : c.content);
    if (std::string(c.file) != "s.json") writeFile(dir / "s.json", store);
    std::string arguments = c.arguments;
    for (auto at = arguments.find("{dir}"); at != std::string::npos; at = arguments.find("{dir}"))
      arguments.replace(at, 5, dir.path().string());

    const ProgramRun run = game::testing::runWithFailing("read", file, arguments, "STACKFIRE_ASSETS=" + (dir / "assets").string() + " ");
    if (c.exitCode == -1) {
      EXPECT_NE(run.exitCode, 0) << run.output;
    } else if (c.exitCode >= 0) {
      EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    }
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_EQ(readFile(file), c.content.empty() ? levels : c.content) << "the file is untouched";
    for (const fs::path& name : entries(dir.path()))
      EXPECT_EQ(name.string().find(".corrupt-"), std::string::npos) << "nothing set aside: " << name;
  }
}

// The store, the reminders beside it and a kept replay, each with a save that fails at each of
// its three steps. What was on the disk before stays as it was, the line names the step, and a
// run whose progress was not saved exits 1. Reminders and replays are not progress: the match
// still counts, and the run ends well.
TEST(FileFaultTest, ASaveThatFailsKeepsTheLastWholeFileAndSaysWhichStepFailed) {
  struct Target {
    const char* what;
    const char* failing;  // in the test's folder: the file, or what the paths start with
    const char* arguments;
    int exitCode;
    const char* says;
  };
  const Target targets[] = {
      {"store", "s.json", "--headless --scene battle --autoplay --quiet --seed 2", 1,
       "Could not save the key-value store to "},
      {"reminders", "s.notifications.json", "--headless --scene home --seconds 8 --away-at 5 --away-for 100", 0,
       "Could not save the notifications to "},
      {"replay", "replays/", "--headless --scene battle --autoplay --quiet --seed 2", 0, "Cannot keep the replay: "},
  };
  const std::pair<const char*, const char*> steps[] = {
      {"write", "cannot write "}, {"fsync", "to disk: Input/output error"}, {"rename", "cannot replace the file: "}};
  for (const Target& t : targets) {
    for (const auto& [call, step] : steps) {
      // A replay gets its name by a hard link, not a rename, so there is no rename to fail.
      if (std::string(t.what) == "replay" && std::string(call) == "rename") continue;
      SCOPED_TRACE(std::string(t.what) + ", failing " + call);
      TempDir dir;
      writeFile(dir / "s.json", store);
      // Reminders already there, as a run that left for a while wrote them.
      game::testing::runStackfire("--headless --scene home --seconds 3 --away-at 1 --away-for 100 --store " +
                                  (dir / "s.json").string());
      const std::string saved = readFile(dir / "s.json"), reminders = readFile(dir / "s.notifications.json");
      fs::remove_all(dir / "replays");

      const ProgramRun run = game::testing::runWithFailing(
          call, dir / t.failing, std::string(t.arguments) + " --store " + (dir / "s.json").string());
      EXPECT_EQ(run.exitCode, t.exitCode) << run.output;
      EXPECT_NE(run.output.find(t.says), std::string::npos) << run.output;
      EXPECT_NE(run.output.find(step), std::string::npos) << run.output;
      if (std::string(t.what) == "store") {
        EXPECT_EQ(readFile(dir / "s.json"), saved) << "the last whole save";
      }
      if (std::string(t.what) == "reminders") {
        EXPECT_EQ(readFile(dir / "s.notifications.json"), reminders);
      }
      if (std::string(t.what) == "replay") {
        EXPECT_NE(readFile(dir / "s.json"), saved) << "the match's progress is saved all the same";
        EXPECT_TRUE(entries(dir / "replays").empty()) << "no half-written replay, no temp file";
      }
      for (const fs::path& name : entries(dir.path())) {
        EXPECT_EQ(name.string().find(".corrupt-"), std::string::npos) << "nothing set aside: " << name;
        EXPECT_EQ(name.string().find(".tmp"), std::string::npos) << "no temp file left: " << name;
      }
    }
  }
}

}  // namespace

#endif

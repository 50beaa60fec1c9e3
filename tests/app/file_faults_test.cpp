// A disk that fails half-way through a read: every file the game reads is left as it is, no
// fresh file is saved over it, and the run says what failed. The failure is injected with a
// small preloaded library (tests/support/read_fault_preload.cpp) so the real program meets a
// real EIO from read(), where a stream reader would have taken it for the end of the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/services/temp_dir.h"
#include "program_run.h"

#ifdef STACKFIRE_READ_FAULT_LIBRARY

namespace {

namespace fs = std::filesystem;
using game::testing::ProgramRun;
using platform::testing::readFile;
using platform::testing::TempDir;
using platform::testing::writeFile;

// The sanitizer build wants its runtime first among the loaded libraries; the preloaded one
// is not instrumented, so that check is switched off for these runs only.
ProgramRun runFailingReadsOf(const fs::path& file, const fs::path& assets, const std::string& arguments) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string environment = "env STACKFIRE_ASSETS=" + assets.string() + " LD_PRELOAD=" + std::string(STACKFIRE_READ_FAULT_LIBRARY) +
                                  " STACKFIRE_FAIL_READ=" + file.string() + " ASAN_OPTIONS=" +
                                  (asan ? std::string(asan) + ":" : std::string()) +
                                  "verify_asan_link_order=0 timeout 120 ";
  return game::testing::runStackfire(arguments, environment);
}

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
  const std::string store = R"({"Coins": 500, "CurrentLevel": 3})";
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

    const ProgramRun run = runFailingReadsOf(file, dir / "assets", arguments);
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

}  // namespace

#endif

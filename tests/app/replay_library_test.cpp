// The replays the game keeps by itself: the last twenty, deleting only its own files; the
// first match of a headless run on a real store goes there and plays again, unless the
// setting is off.
#include "program_run.h"
#include "app/replay/replay_library.h"
#include "platform/core/log.h"
#include "platform/services/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::testing::TempDir;
using platform::testing::writeFile;

using game::testing::ProgramRun;
ProgramRun stackfire(const std::string& arguments) { return game::testing::runStackfire(arguments); }

TEST(ReplayLibraryTest, TheLastTwentyAreKeptAndOnlyTheGamesOwnFilesAreDeleted) {
  TempDir dir;
  const fs::path folder = dir / "replays";
  fs::create_directories(folder);
  // Named like the library's files, but not the game's: a note, and a link to one.
  writeFile(folder / "match-000002.json", "my own notes");
  writeFile(dir / "elsewhere.json", "{\"format\": \"stackfire replay\"}");
  fs::create_symlink(dir / "elsewhere.json", folder / "match-000003.json");
  writeFile(folder / "notes.txt", "kept");
  platform::Log log;
  app::ReplayLibrary library(folder, log);
  app::Replay replay;
  replay.result = "RESULT win level 1 player 1.0 enemy 0.0 time 1.00s";
  for (int i = 0; i < 23; ++i) ASSERT_TRUE(library.keep(replay));

  const auto files = library.files();
  // Written after the highest number there: 4 to 26; the oldest replays went, 20 are left.
  ASSERT_FALSE(files.empty());
  EXPECT_EQ(files.back().filename(), "match-000026.json");
  int replays = 0;
  for (const auto& f : files) replays += app::isReplayFile(f.string()) ? 1 : 0;
  EXPECT_EQ(replays, 20);
  EXPECT_FALSE(fs::exists(folder / "match-000004.json"));
  EXPECT_TRUE(fs::exists(folder / "match-000007.json"));
  EXPECT_TRUE(fs::exists(folder / "match-000002.json"));
  EXPECT_TRUE(fs::is_symlink(folder / "match-000003.json"));
  EXPECT_TRUE(fs::exists(dir / "elsewhere.json"));
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
}

TEST(ReplayLibraryTest, AFolderThatCannotBeMadeIsOneErrorLine) {
  TempDir dir;
  writeFile(dir / "blocker", "a file where the folder should be");
  platform::Log log;
  app::ReplayLibrary library(dir / "blocker" / "replays", log);
  EXPECT_FALSE(library.keep(app::Replay{}));
  ASSERT_EQ(log.captured().size(), 1u);
  EXPECT_EQ(log.captured()[0].text.rfind("Cannot keep the replay", 0), 0u) << log.captured()[0].text;
}

TEST(ReplayLibraryTest, AHeadlessRunOnAStoreKeepsEveryMatchUnlessTheSettingIsOff) {
  TempDir dir;
  const std::string run = "--headless --scene battle --autoplay --level 2 --seed 4 --matches 2 --quiet --store ";
  const ProgramRun played = stackfire(run + (dir / "store.json").string());
  ASSERT_EQ(played.exitCode, 0) << played.output;
  // The second match goes on from where the first left the generator and the clock, and
  // still plays again in a fresh process.
  for (const char* name : {"match-000001.json", "match-000002.json"}) {
    const fs::path kept = dir / "replays" / name;
    ASSERT_TRUE(fs::exists(kept)) << name;
    const ProgramRun again = stackfire("--headless --quiet --replay " + kept.string());
    EXPECT_EQ(again.exitCode, 0) << name << ": " << again.output;
    EXPECT_NE(again.output.find("replay matches"), std::string::npos) << name << ": " << again.output;
  }

  TempDir off;
  writeFile(off / "store.json", "{\"keepreplays\": 0}");
  ASSERT_EQ(stackfire(run + (off / "store.json").string()).exitCode, 0);
  EXPECT_FALSE(fs::exists(off / "replays"));
}

}  // namespace

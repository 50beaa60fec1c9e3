// A full disk: the replays the game keeps by itself give their space to the player's
// progress, in the store and through the program, on a small tmpfs the test mounts (skipped,
// with the reason, where it may not mount one); and no replay is kept for a match whose
// progress was not saved.
#include "file_fault.h"
#include "program_run.h"
#include "app/replay/replay_library.h"
#include "platform/core/log.h"
#include "platform/services/file_key_value_store.h"
#include "platform/services/temp_dir.h"

#include <gtest/gtest.h>
#ifndef __EMSCRIPTEN__
#include <sys/mount.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::testing::TempDir;

// A 64 KiB tmpfs at a folder of its own, unmounted again at the end.
class FullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(disk_);
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build has no file systems to mount";
#else
    if (::mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "cannot mount a 64 KiB tmpfs here (" << std::strerror(errno) << "); needs root or a mount namespace";
    mounted_ = true;
#endif
  }
  void TearDown() override {
#ifndef __EMSCRIPTEN__
    if (mounted_) ::umount2(disk_.c_str(), MNT_DETACH);
#endif
  }
  // Keeps replays of about a page each until the disk takes no more; how many it kept.
  std::size_t fillWithReplays(platform::Log& log) {
    app::ReplayLibrary library(app::replayFolderFor(store_), log);
    app::Replay replay;
    replay.result = std::string(2500, 'r');
    std::size_t kept = 0;
    while (kept < app::ReplayLibrary::kKept && library.keep(replay)) ++kept;
    return kept;
  }

  TempDir dir_;
  fs::path disk_ = dir_ / "disk";
  fs::path store_ = disk_ / "s.json";
  bool mounted_ = false;
};

TEST_F(FullDiskTest, TheStoreFreesTheGamesOldestReplaysBeforeItGivesUp) {
  platform::Log log;
  {
    platform::FileKeyValueStore store(store_, log);
    store.setInt("Coins", 30);
    ASSERT_TRUE(store.save());
    const std::size_t kept = fillWithReplays(log);
    ASSERT_LT(kept, app::ReplayLibrary::kKept) << "the disk never filled";
    app::ReplayLibrary library(app::replayFolderFor(store_), log);

    store.setInt("Coins", 500);
    store.setInt("CurrentLevel", 4);
    // With nothing to free, the full disk fails the save and says so.
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.lastSaveFailed());
    store.setSpaceFreer([&library] { return library.removeOldest(); });
    EXPECT_TRUE(store.save());
    EXPECT_FALSE(store.lastSaveFailed());
    EXPECT_LT(library.files().size(), kept);
    EXPECT_FALSE(library.files().empty()) << "more replays went than the save needed";
  }
  platform::FileKeyValueStore reopened(store_, log);
  EXPECT_EQ(reopened.getInt("Coins"), 500);
  EXPECT_EQ(reopened.getInt("CurrentLevel"), 4);
}

TEST_F(FullDiskTest, AWonMatchOnAFullDiskKeepsItsWin) {
  {
    platform::Log log;
    platform::FileKeyValueStore store(store_, log);
    store.setInt("Coins", 30);
    ASSERT_TRUE(store.save());
    ASSERT_LT(fillWithReplays(log), app::ReplayLibrary::kKept) << "the disk never filled";
  }
  const game::testing::ProgramRun run = game::testing::runStackfire(
      "--headless --scene battle --level 1 --seed 1 --autoplay --store " + store_.string());
  ASSERT_NE(run.output.find("RESULT win"), std::string::npos) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("deleted the oldest kept replay"), std::string::npos) << run.output;
  platform::Log log;
  platform::FileKeyValueStore reopened(store_, log);
  EXPECT_GT(reopened.getInt("Coins"), 30);
}

#ifdef STACKFIRE_FILE_FAULT_LIBRARY
// A replay takes space the progress may need: a match whose progress could not be saved (here
// a store that failed to read, which is never saved over) keeps no replay, and says so.
TEST(UnsavedProgressTest, AMatchWhoseProgressIsNotSavedKeepsNoReplay) {
  TempDir dir;
  platform::testing::writeFile(dir / "s.json", R"({"Coins": 500, "CurrentLevel": 3})");
  const game::testing::ProgramRun run = game::testing::runWithFailing(
      "read", dir / "s.json", "--headless --scene battle --autoplay --seed 2 --store " + (dir / "s.json").string());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("the match's replay is not kept"), std::string::npos) << run.output;
  platform::Log log;
  EXPECT_TRUE(app::ReplayLibrary(app::replayFolderFor(dir / "s.json"), log).files().empty());
}
#endif

}  // namespace

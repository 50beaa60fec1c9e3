// The replays the game keeps by itself: the last twenty, deleting only its own files; the
// first match of a headless run on a real store goes there and plays again, unless the
// setting is off.
#include "program_run.h"
#include "app/replay/replay_library.h"
#include "platform/core/log.h"
#include "platform/services/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::testing::TempDir;
using platform::testing::writeFile;

using game::testing::ProgramRun;
using game::testing::runStackfire;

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

// A replay written as the library writes its own: with its marker.
std::string keptReplayText() {
  nlohmann::json doc = nlohmann::json::parse(app::writeReplay(app::Replay{}));
  doc[app::kKeptByField] = app::kKeptByLibrary;
  return doc.dump(1);
}

// A process id that no process holds: a child's, after it has been waited for.
long deadPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// What a full library removes when it keeps one more: its own oldest replays and its own
// unfinished writes that no game can still be making, never a file that only looks like one.
TEST(ReplayLibraryTest, OnlyTheLibrarysOwnReplaysAndAbandonedWritesAreRemoved) {
  TempDir dir;
  const fs::path folder = dir / "replays";
  fs::create_directories(folder);
  const std::string shared = app::writeReplay(app::Replay{});  // a recording passed around
  ASSERT_TRUE(app::parseReplay(shared).replay);
  const long dead = deadPid(), alive = ::getpid();
  enum class Kind { File, LinkOutside };
  struct Case {
    const char* name;
    std::string file;
    std::string text;
    Kind kind;
    int minutesOld;
    bool removed;
  };
  const Case cases[] = {
      {"the library's oldest replay", "match-000005.json", keptReplayText(), Kind::File, 0, true},
      {"a note of the library's name", "match-000001.json", "my own notes", Kind::File, 0, false},
      {"a file that only claims to be a replay", "match-000002.json", "{\"format\": \"stackfire replay\"}", Kind::File,
       0, false},
      {"a shared replay without the marker", "match-000003.json", shared, Kind::File, 0, false},
      {"a link to a marked replay elsewhere", "match-000004.json", keptReplayText(), Kind::LinkOutside, 0, false},
      {"a write whose game is gone", fmt::format(".match-000900.json.tmp-{}", dead), "{", Kind::File, 0, true},
      {"a write of a running game", fmt::format(".match-000901.json.tmp-{}", alive), "{", Kind::File, 0, false},
      {"a write older than a minute", fmt::format(".match-000902.json.tmp-{}", alive), "{", Kind::File, 2, true},
      {"a link named like a dead write", fmt::format(".match-000903.json.tmp-{}", dead), "{", Kind::LinkOutside, 0,
       false},
      {"somebody's temporary file", fmt::format("notes.json.tmp-{}", dead), "{", Kind::File, 0, false},
  };
  for (const Case& c : cases) {
    const fs::path path = folder / c.file;
    if (c.kind == Kind::LinkOutside) {
      writeFile(dir / (c.file + ".outside"), c.text);
      fs::create_symlink(dir / (c.file + ".outside"), path);
    } else {
      writeFile(path, c.text);
    }
    if (c.minutesOld > 0)
      fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(c.minutesOld));
  }
  platform::Log log;
  app::ReplayLibrary library(folder, log);
  app::Replay replay;
  replay.result = "RESULT win level 1 player 1.0 enemy 0.0 time 1.00s";
  // One more than the library keeps, beside its one old replay: that old one goes.
  for (std::size_t i = 0; i < app::ReplayLibrary::kKept; ++i) ASSERT_TRUE(library.keep(replay));
  for (const Case& c : cases) {
    std::error_code ec;
    EXPECT_EQ(!fs::exists(fs::symlink_status(folder / c.file, ec)), c.removed) << c.name;
    if (c.kind == Kind::LinkOutside) {
      EXPECT_TRUE(fs::exists(dir / (c.file + ".outside"))) << c.name;
    }
  }
  int kept = 0;
  for (const auto& f : library.files()) kept += app::isKeptReplay(f) ? 1 : 0;
  EXPECT_EQ(kept, static_cast<int>(app::ReplayLibrary::kKept));
}

// A link in the replay folder's place: nothing is written through it and nothing at its
// target is pruned; the refusal is one line.
TEST(ReplayLibraryTest, ALinkedReplayFolderIsRefusedInOneLine) {
  TempDir dir;
  const fs::path target = dir / "elsewhere";
  fs::create_directories(target);
  for (int i = 1; i <= 25; ++i) writeFile(target / fmt::format("match-{:06}.json", i), keptReplayText());
  fs::create_symlink(target, dir / "replays");
  platform::Log log;
  app::ReplayLibrary library(dir / "replays", log);
  EXPECT_FALSE(library.keep(app::Replay{}));
  EXPECT_TRUE(library.files().empty());
  int left = 0;
  for (const auto& entry : fs::directory_iterator(target)) left += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(left, 25);
  ASSERT_EQ(log.captured().size(), 1u);
  EXPECT_NE(log.captured()[0].text.find("is a link"), std::string::npos) << log.captured()[0].text;
}

// Long matches make long replays: the library keeps fewer of them rather than more bytes
// than its cap, and always the newest.
TEST(ReplayLibraryTest, TheLibraryKeepsNoMoreBytesThanItsCap) {
  TempDir dir;
  platform::Log log;
  app::ReplayLibrary library(dir / "replays", log);
  app::Replay replay;
  replay.result = std::string(1 << 20, 'r');
  std::optional<fs::path> newest;
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(newest = library.keep(replay));
  std::uintmax_t bytes = 0;
  for (const auto& f : library.files()) bytes += fs::file_size(f);
  EXPECT_LE(bytes, app::ReplayLibrary::kMostBytes);
  EXPECT_GE(library.files().size(), 3u);
  EXPECT_EQ(library.files().back(), *newest);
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
  const ProgramRun played = runStackfire(run + (dir / "store.json").string());
  ASSERT_EQ(played.exitCode, 0) << played.output;
  // The second match goes on from where the first left the generator and the clock, and
  // still plays again in a fresh process.
  for (const char* name : {"match-000001.json", "match-000002.json"}) {
    const fs::path kept = dir / "replays" / name;
    ASSERT_TRUE(fs::exists(kept)) << name;
    const ProgramRun again = runStackfire("--headless --quiet --replay " + kept.string());
    EXPECT_EQ(again.exitCode, 0) << name << ": " << again.output;
    EXPECT_NE(again.output.find("replay matches"), std::string::npos) << name << ": " << again.output;
  }

  TempDir off;
  writeFile(off / "store.json", "{\"keepreplays\": 0}");
  ASSERT_EQ(runStackfire(run + (off / "store.json").string()).exitCode, 0);
  EXPECT_FALSE(fs::exists(off / "replays"));
}

}  // namespace

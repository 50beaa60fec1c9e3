// The store against what a player's disk may hold: other kinds of file at its path, values it
// cannot read, hostile text, a second game on the same file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/file_key_value_store.h"
#include "platform/services/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// Counts the captured lines of exactly this level that contain `text`. The condition adds 0 or 1,
// so a line holding the text twice still counts once.
int linesWith(const Log& log, LogLevel level, const std::string& text) {
  int n = 0;
  for (const auto& line : log.captured()) n += line.level == level && line.text.find(text) != std::string::npos;
  return n;
}

// Each case gets its own temp folder and log, so the count of error lines at the end belongs to
// that case alone.
TEST(StoreSafetyTest, APathThatIsNotARegularFileIsRefusedAndLeftAlone) {
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
  };
  // The lambdas capture nothing, which lets them convert to the plain function pointer in `make`.
  // The ASSERT in the pipe case returns from its lambda only, not from the test.
  const Case cases[] = {
      {"folder", [](const fs::path& p) { fs::create_directories(p / "the user's things"); }},
#ifndef __EMSCRIPTEN__  // the browser's file system makes no FIFOs
      {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
#endif
      {"link to a folder",
       [](const fs::path& p) {
         fs::create_directories(p.parent_path() / "elsewhere");
         fs::create_directory_symlink(p.parent_path() / "elsewhere", p);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Log log;
    const fs::path path = dir / "store.json";
    c.make(path);
    // symlink_status does not follow links, so a link counts as a link here and one replaced by a
    // real folder would show up as a change of type.
    const auto before = fs::symlink_status(path).type();

    EXPECT_TRUE(storePathProblem(path).has_value());
    FileKeyValueStore store(path, log);
    // Opening the store and setting a value both go through on a refused path; the caller learns
    // of the refusal from save() returning false.
    store.setInt("Coins", 5);
    EXPECT_FALSE(store.save());
    EXPECT_EQ(fs::symlink_status(path).type(), before) << "nothing at the path is touched";
    EXPECT_FALSE(fs::exists(fs::path(path) += ".corrupt-1"));
    // Opening and saving both meet the bad path, yet the log may hold one error for it, not one
    // per attempt.
    EXPECT_EQ(linesWith(log, LogLevel::Error, "cannot be used"), 1);
  }
  EXPECT_TRUE(storePathProblem("").has_value());
}

TEST(StoreSafetyTest, ALinkToAStoreFileIsFollowedAndKept) {
  TempDir dir;
  Log log;
  writeFile(dir / "real.json", R"({"Coins": 10})");
  fs::create_symlink(dir / "real.json", dir / "store.json");
  {
    // The scope ends the store, and the lock it holds with it, before real.json is opened under
    // its own name.
    FileKeyValueStore store(dir / "store.json", log);
    EXPECT_EQ(store.getInt("Coins"), 10);
    store.setInt("Coins", 11);
    ASSERT_TRUE(store.save());
  }
  // A save that renamed a new file over the link would leave a regular file here and the old 10 in
  // real.json; these two checks together rule that out.
  EXPECT_TRUE(fs::is_symlink(dir / "store.json"));
  EXPECT_EQ(FileKeyValueStore(dir / "real.json", log).getInt("Coins"), 11);
}

// A link is the player's own arrangement (a store kept in a synced folder, say): it stays a
// link, and the file it leads to is read, saved and set aside in its own folder.
TEST(StoreSafetyTest, ALinkLeadsToItsTargetWhichKeepsTheStoresRules) {
  struct Case {
    const char* what;
    const char* target;        // under "elsewhere/", written before the store opens unless null
    const char* linkText;      // what the link holds: relative to the link's folder
    bool damaged;
  };
  const Case cases[] = {
      {"target not made yet", nullptr, "elsewhere/real.json", false},
      {"damaged target", "not json", "elsewhere/real.json", true},
      {"relative link to a good target", R"({"Coins": 10})", "elsewhere/../elsewhere/real.json", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Log log;
    fs::create_directories(dir / "elsewhere");
    const fs::path target = dir / "elsewhere" / "real.json";
    // With a null target the link dangles, and the first save has to create real.json through it.
    if (c.target) writeFile(target, c.target);
    fs::create_symlink(c.linkText, dir / "store.json");
    {
      FileKeyValueStore store(dir / "store.json", log);
      store.setInt("Coins", 11);
      ASSERT_TRUE(store.save());
    }
    EXPECT_TRUE(fs::is_symlink(dir / "store.json")) << "the link stays a link";
    // read_symlink gives the stored text unresolved, so a link rewritten with a tidied path would
    // fail: the third case must still read "elsewhere/../elsewhere/real.json".
    EXPECT_EQ(fs::read_symlink(dir / "store.json"), c.linkText);
    EXPECT_EQ(FileKeyValueStore(target, log).getInt("Coins"), 11) << "the target holds the save";
    EXPECT_FALSE(fs::exists(dir / "store.json.corrupt-1"));
    // The set-aside copy belongs beside the target, and only the damaged case makes one; a missing
    // or good target leaves none.
    EXPECT_EQ(fs::exists(dir / "elsewhere" / "real.json.corrupt-1"), c.damaged);
    if (c.damaged) {
      EXPECT_EQ(readFile(dir / "elsewhere" / "real.json.corrupt-1"), c.target);
    }
    // The iterator does not descend, so files the store makes inside "elsewhere" are allowed,
    // while any left next to the link fail.
    for (const auto& entry : fs::directory_iterator(dir.path()))
      EXPECT_TRUE(entry.path().filename() == "store.json" || entry.path().filename() == "elsewhere")
          << "nothing beside the link: " << entry.path();
  }
}

TEST(StoreSafetyTest, ValuesThatCannotBeReadAreCopiedOnceBeforeTheFirstSaveOverThem) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "store.json";
  // The file is valid JSON, but Coins is a string where a number is expected. Only that entry is
  // dropped on opening; CurrentLevel still reads as 4.
  const std::string original = R"({"Coins": "1200", "CurrentLevel": 4})";
  writeFile(file, original);

  FileKeyValueStore store(file, log);
  EXPECT_EQ(store.getInt("CurrentLevel"), 4);
  EXPECT_FALSE(store.hasKey("Coins"));
  EXPECT_FALSE(fs::exists(fs::path(file) += ".corrupt-1")) << "reading alone changes nothing";
  store.setInt("CurrentLevel", 5);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(readFile(fs::path(file) += ".corrupt-1"), original) << "the 1,200 coins are kept";
  // The first save has already replaced the unreadable value in the file, so a second one has
  // nothing left to preserve and must not make another copy.
  ASSERT_TRUE(store.save());
  EXPECT_FALSE(fs::exists(fs::path(file) += ".corrupt-2"));
  EXPECT_EQ(linesWith(log, LogLevel::Warning, "kept a copy"), 1);
  // `store` is still open here; a second store on the same file can read it all the same.
  EXPECT_EQ(FileKeyValueStore(file, log).getInt("CurrentLevel"), 5);
}

TEST(StoreSafetyTest, LogLinesShowOutsideTextShortAndOnOneLine) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "store.json";
  const std::string big(10'000'000, 'x');
  // The doubled backslashes put JSON escapes in the file, so the parser turns them into a real
  // escape character and newline inside the key. The log has to escape them again when it prints
  // that key.
  writeFile(file, "{\"" + big + "\": \"" + big + "\", \"\\u001b[31mred\\nline\": [1]}");

  FileKeyValueStore store(file, log);
  // One line for each unreadable entry: the huge key with its string value, and the
  // control-character key with its array.
  ASSERT_EQ(log.captured().size(), 2u);
  for (const auto& line : log.captured()) {
    EXPECT_LT(line.text.size(), 1000u);
    EXPECT_EQ(line.text.find_first_of("\n\x1b"), std::string::npos) << line.text;
  }
  // The ellipsis right after the x's shows that the long text was cut, not left out.
  EXPECT_EQ(linesWith(log, LogLevel::Warning, "xxx…"), 1);
  EXPECT_EQ(linesWith(log, LogLevel::Warning, "\"\\x1b[31mred\\nline\""), 1);
}

TEST(StoreSafetyTest, ASecondGameOnTheSameStoreKeepsItsChangesInMemory) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "store.json";
  // Held by pointer so that the test can end this game, and release its lock, before the third
  // store opens.
  auto first = std::make_unique<FileKeyValueStore>(file, log);
  first->setInt("Coins", 100);
  ASSERT_TRUE(first->save());
  // A save of the first game in progress: the second must not remove its temp file.
  const fs::path saving = fs::path(file) += ".tmp-999999";
  writeFile(saving, "{");
  {
    // A separate log keeps the second game's error apart from the lines of the first.
    Log secondLog;
    FileKeyValueStore second(file, secondLog);
    EXPECT_TRUE(second.inUse());
    EXPECT_EQ(linesWith(secondLog, LogLevel::Error, "in use by another running game"), 1);
    EXPECT_EQ(second.getInt("Coins"), 100) << "it reads the progress";
    second.setInt("Coins", 1);
    // Unlike on a refused path, save() reports success here although the value stays in memory.
    EXPECT_TRUE(second.save());
    EXPECT_TRUE(fs::exists(saving));
  }
  first->setInt("Coins", 150);
  ASSERT_TRUE(first->save());
  // The newline in the searched text matters: without it, "Coins": 1 would also match the start of
  // "Coins": 150.
  EXPECT_EQ(readFile(file).find("\"Coins\": 1\n"), std::string::npos);
  first.reset();

  FileKeyValueStore third(file, log);
  EXPECT_FALSE(third.inUse()) << "the lock ends with its game";
  EXPECT_EQ(third.getInt("Coins"), 150);
  // The second store had to leave this temp file because another game held the lock; the third
  // holds the lock itself, so opening it clears the file.
  EXPECT_FALSE(fs::exists(saving)) << "left-overs go once nobody saves";
}

}  // namespace
}  // namespace platform

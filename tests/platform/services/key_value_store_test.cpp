/*
 * Checks the stores that keep ints under string keys: first one contract for the memory and the
 * file back end, then how the file back end opens, saves and recovers its JSON file, and last
 * where the default path points. The file tests share a pattern: put a file or an obstacle in a
 * temporary folder, open a store on it, and open another store on the same path to see what
 * reached the disk. Obstacles and damaged files must be in place before the store under test is
 * opened. Each test has its own folder and log, so log checks see only that test's lines.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/file_key_value_store.h"
#include "platform/services/memory_key_value_store.h"
#include "platform/services/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

bool hasLevel(const Log& log, LogLevel level) {
  for (const auto& line : log.captured()) {
    if (line.level == level) return true;
  }
  return false;
}

// Level and text must match in the same line, so a path mentioned in a warning does not satisfy a
// search for an error.
bool logMentions(const Log& log, LogLevel level, const std::string& text) {
  for (const auto& line : log.captured()) {
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(KeyValueStoreTest, BothBackEndsKeepTheSameContract) {
  TempDir dir;
  Log log;
  // Declared after the folder and the log, so the stores are destroyed before either of them.
  std::vector<std::unique_ptr<KeyValueStore>> stores;
  stores.push_back(std::make_unique<MemoryKeyValueStore>());
  stores.push_back(std::make_unique<FileKeyValueStore>(dir / "store.json", log));
  for (auto& store : stores) {
    EXPECT_FALSE(store->hasKey("CurrentLevel"));
    // A missing key gives the caller's fallback, or 0 when none is passed.
    EXPECT_EQ(store->getInt("CurrentLevel", 1), 1);
    EXPECT_EQ(store->getInt("Coins"), 0);

    store->setInt("Coins", 1000);
    store->setInt("Coins", 600);
    store->setInt("FirstTimePlaying", 0);
    // The fallback of 5 must be ignored, and the later of the two writes wins.
    EXPECT_EQ(store->getInt("Coins", 5), 600);
    EXPECT_TRUE(store->hasKey("FirstTimePlaying"));  // presence counts, whatever the value

    store->deleteKey("Coins");
    EXPECT_FALSE(store->hasKey("Coins"));
    EXPECT_TRUE(store->hasKey("FirstTimePlaying"));
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("FirstTimePlaying"));
    // Saving succeeds on the memory store too, so callers need not know which back end they hold.
    EXPECT_TRUE(store->save());
  }
}

TEST(FileKeyValueStoreTest, ValuesSurviveReopeningWhateverTheKeyText) {
  TempDir dir;
  Log log;
  // None of the three folders exists, so save() has to create them.
  const fs::path file = dir / "not" / "yet" / "there" / "store.json";
  // Keys that need escaping in JSON, are not ASCII, look like a path or are empty, paired with
  // values that include both ends of the int range.
  const std::vector<std::pair<std::string, int>> entries = {
      {"Coins", 1000},
      {"Card7_Level", 3},
      {"say \"hi\"", -1},
      {"two\nlines\tand tab", INT_MAX},
      {"Stüfe ✓ 🎮 塔", INT_MIN},
      {"a/b\\c/../d", 42},
      {"", 7},
      {"{\"looks\": \"like json\"}", 0},
  };
  {
    FileKeyValueStore store(file, log);
    for (const auto& [key, value] : entries) store.setInt(key, value);
    store.setInt("gone", 1);
    store.deleteKey("gone");
    ASSERT_TRUE(store.save());
  }
  EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));

  FileKeyValueStore reopened(file, log);
  for (const auto& [key, value] : entries) {
    EXPECT_TRUE(reopened.hasKey(key)) << key;
    // 99 is none of the stored values, so a lost entry cannot pass by way of the fallback.
    EXPECT_EQ(reopened.getInt(key, 99), value) << key;
  }
  EXPECT_FALSE(reopened.hasKey("gone"));
  // The message is evaluated only when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(log.captured().empty()) << log.captured().front().text;
}

TEST(FileKeyValueStoreTest, MissingFileGivesAnEmptyStoreSilentlyAndWritesNothingButItsLock) {
  TempDir dir;
  Log log;
  FileKeyValueStore store(dir / "store.json", log);
  EXPECT_FALSE(store.hasKey("Coins"));
  EXPECT_TRUE(log.captured().empty());
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir.path())) files.push_back(entry.path().filename());
  // Listed while the store is still open: the lock file exists by then, but no store file, since
  // nothing was saved.
  EXPECT_EQ(files, std::vector<fs::path>{"store.json.lock"});
}

TEST(FileKeyValueStoreTest, LeftOverTempFileFromACrashedSaveIsIgnored) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "store.json";
  {
    FileKeyValueStore store(file, log);
    store.setInt("Coins", 1234);
    ASSERT_TRUE(store.save());
  }
  // The crash hit mid-write, in an older game (one name for every process) and in a newer one.
  for (const char* tmp : {".tmp", ".tmp-4242"}) writeFile(fs::path(file) += tmp, "{\"Coins\": 99");
  // Starts like a temp name but is not one, so clearing by the bare prefix ".tmp" would delete it.
  writeFile(fs::path(file) += ".tmpl", "a user's own file");

  FileKeyValueStore reopened(file, log);
  EXPECT_EQ(reopened.getInt("Coins"), 1234);
  EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));
  EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp-4242"));
  EXPECT_EQ(readFile(fs::path(file) += ".tmpl"), "a user's own file");
  EXPECT_FALSE(hasLevel(log, LogLevel::Error));

  reopened.setInt("Coins", 1300);
  ASSERT_TRUE(reopened.save());
  EXPECT_EQ(FileKeyValueStore(file, log).getInt("Coins"), 1300);
}

// The bytes are a std::string because some cases contain NUL. The label becomes part of the test's
// name, where googletest accepts only letters, digits and underscores.
struct DamagedFile {
  const char* what;
  std::string bytes;
};

class DamagedStoreFileTest : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedStoreFileTest, IsMovedAsideByteForByteAndTheStoreStartsEmpty) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "store.json";
  writeFile(file, GetParam().bytes);

  FileKeyValueStore store(file, log);
  EXPECT_FALSE(store.hasKey("Coins"));
  const fs::path aside = fs::path(file) += ".corrupt-1";
  ASSERT_TRUE(fs::exists(aside));
  EXPECT_EQ(readFile(aside), GetParam().bytes);
  // The damaged file is moved, not copied, so its old name is free for the next save.
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(logMentions(log, LogLevel::Error, file.string()));

  // The player goes on with a fresh store that saves normally.
  store.setInt("Coins", 5);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(FileKeyValueStore(file, log).getInt("Coins"), 5);
  EXPECT_EQ(readFile(aside), GetParam().bytes);
}

// Some cases are well-formed JSON and still count as damage, such as the array, the number and the
// repeated key. Literals with a NUL need an explicit length, or the string would end there: three
// raw bytes and the seven letters of "garbage" make 10. In badUtf8, 0xc3 opens a two-byte sequence
// that 0x28 cannot continue.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStoreFileTest,
    ::testing::Values(DamagedFile{"truncated", "{\n  \"Coins\": 1000,\n  \"CurrentLe"},
                      DamagedFile{"empty", ""},
                      DamagedFile{"garbage", std::string("\x00\xff\x13garbage", 10)},
                      DamagedFile{"array", "[1, 2, 3]"},
                      DamagedFile{"number", "17"},
                      DamagedFile{"badUtf8", "{\"\xc3\x28\": 1}"},
                      // Printing a value this deep recursed once per level and ran out of stack.
                      DamagedFile{"deep", "{\"Coins\":1,\"x\":" + std::string(70000, '[') + std::string(70000, ']') + "}"},
                      DamagedFile{"duplicateKey", "{\"Coins\": 1000, \"Coins\": 5}"},
                      // The parser stopped at the NUL and the rest of the file went unread.
                      DamagedFile{"nulByte", std::string("{\"Coins\": 1000}\0{\"CurrentLevel\": 7}", 36)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(FileKeyValueStoreTest, EarlierDamagedCopiesAreNeverOverwritten) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "store.json";
  writeFile(file, "first damage");
  { FileKeyValueStore store(file, log); }
  // The first copy has already taken number 1, so this one must go to number 2.
  writeFile(file, "second damage");
  { FileKeyValueStore store(file, log); }

  EXPECT_EQ(readFile(fs::path(file) += ".corrupt-1"), "first damage");
  EXPECT_EQ(readFile(fs::path(file) += ".corrupt-2"), "second damage");
}

// One unusable entry does not condemn the file: the ints are kept and nothing is moved aside.
// 3000000000 is above the int limit of 2147483647, and true is not taken for 1.
TEST(FileKeyValueStoreTest, EntriesThatAreNotIntsAreSkippedWithAWarning) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "store.json";
  writeFile(file, R"({"Coins": 250, "Neg": -3, "Name": "x", "Ratio": 1.5, "Huge": 3000000000,
                     "Nothing": null, "List": [1], "Flag": true})");

  FileKeyValueStore store(file, log);
  EXPECT_EQ(store.getInt("Coins"), 250);
  EXPECT_EQ(store.getInt("Neg"), -3);
  for (const char* skipped : {"Name", "Ratio", "Huge", "Nothing", "List", "Flag"}) {
    EXPECT_FALSE(store.hasKey(skipped)) << skipped;
    EXPECT_TRUE(logMentions(log, LogLevel::Warning, std::string("\"") + skipped + "\"")) << skipped;
  }
  EXPECT_FALSE(hasLevel(log, LogLevel::Error));
  EXPECT_FALSE(fs::exists(fs::path(file) += ".corrupt-1"));
}

TEST(FileKeyValueStoreTest, SaveThatCannotWriteReportsFailureAndKeepsTheValues) {
  TempDir dir;
  Log log;
  // A regular file where a folder should be: no folder can be made below it, even as root.
  const fs::path blocker = dir / "blocker";
  writeFile(blocker, "I am a file");
  const fs::path file = blocker / "sub" / "store.json";

  FileKeyValueStore store(file, log);
  store.setInt("Coins", 77);
  EXPECT_FALSE(store.save());
  EXPECT_TRUE(logMentions(log, LogLevel::Error, file.string()));
  EXPECT_EQ(store.getInt("Coins"), 77);

  // Once the way is clear, the values kept in memory reach the disk.
  fs::remove(blocker);
  // The same store object saves again, and it has to create both missing folders, the first where
  // the blocker stood.
  EXPECT_TRUE(store.save());
  EXPECT_EQ(FileKeyValueStore(file, log).getInt("Coins"), 77);
}

TEST(FileKeyValueStoreTest, SaveFailsWhenTheTempFileCannotBeCreated) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "store.json";
  // A folder in the temp file's place.
  fs::create_directories(fs::path(file) += ".tmp-" + std::to_string(::getpid()) + "/occupied");

  FileKeyValueStore store(file, log);
  store.setInt("Coins", 1);
  EXPECT_FALSE(store.save());
  EXPECT_TRUE(logMentions(log, LogLevel::Error, file.string()));
  // With no temp file there must be no store file either: save() may not fall back to writing the
  // target directly.
  EXPECT_FALSE(fs::exists(file));
}

// Sets an environment variable for the length of a scope and puts the earlier state back at its
// end. An empty optional unsets the variable, while an empty string sets it to nothing; the path
// test needs both.
class EnvOverride {
 public:
  EnvOverride(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string at once, because the pointer from getenv() may not survive the change
    // that follows. A variable that was unset leaves old_ empty, and the destructor then unsets it
    // again.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvOverride() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultStorePathTest, FollowsTheUserDataFolder) {
  struct Case {
    std::optional<std::string> xdg, home;
    fs::path expected;
  };
  // XDG_DATA_HOME counts only when it holds an absolute path: unset, empty and relative values all
  // fall back to .local/share below HOME. With neither variable set, the path is in the current
  // folder.
  const Case cases[] = {
      {"/xdg/data", "/home/p", "/xdg/data/stackfire/store.json"},
      {std::nullopt, "/home/p", "/home/p/.local/share/stackfire/store.json"},
      {"", "/home/p", "/home/p/.local/share/stackfire/store.json"},
      {"relative/data", "/home/p", "/home/p/.local/share/stackfire/store.json"},
      {std::nullopt, std::nullopt, "./stackfire-store.json"},
  };
  for (const auto& c : cases) {
    // Made anew in each round, so one case's variables are restored before the next case sets its
    // own.
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EnvOverride home("HOME", c.home);
    EXPECT_EQ(defaultStorePath(), c.expected) << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
  }
}

}  // namespace
}  // namespace platform

// Notifications kept in a file: what one run schedules is what the next run finds, a damaged
// file is set aside with one line, and due notifications are shown and remembered as shown.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/file_notifications.h"
#include "platform/services/services.h"
#include "platform/services/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// Must match the channel id that fileWith() writes, because the id-range test sends on this
// channel without registering it first.
constexpr const char* kChannel = "reminders";

// Text and intent data are derived from the title, so a reminder read back can be checked field by
// field: "B" must come back with "B body" and "data:B". No id is set here; send() returns the one
// it was given.
Notification reminder(const std::string& title, int64_t fireTime) {
  return {.title = title,
          .text = title + " body",
          .smallIcon = "s",
          .largeIcon = "l",
          .intentData = "data:" + title,
          .fireTimeEpochSeconds = fireTime,
          .style = NotificationStyle::BigText};
}

// Counts the lines of exactly this level; each comparison adds 0 or 1. Less severe lines are not
// counted, so callers add up the levels they care about.
int linesAt(const Log& log, LogLevel level) {
  int n = 0;
  for (const auto& line : log.captured()) n += line.level == level;
  return n;
}

TEST(FileNotificationsTest, ANewRunFindsWhatTheLastOneScheduledAndGoesOnWithItsIds) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "store.notifications.json";
  // Declared outside the block because the second run is checked against this id after the first
  // service has ended.
  int kept = 0;
  {
    // The inner block ends this service before the folder is listed and the second run starts, so
    // whatever is saved at its end counts too.
    FileNotifications first(file, log);
    first.registerChannel({.id = kChannel, .name = "Reminders", .description = "d", .importance = 4});
    const int a = first.send(reminder("A", 1000), kChannel);
    kept = first.send(reminder("B", 2000), kChannel);
    ASSERT_TRUE(first.flush());
    // Cancelled after the flush, so the file still holds both reminders at this point, which is
    // why a service opened on it now sees two.
    first.cancel(a);
    // What was flushed is on disk at once; the rest follows when the service ends.
    EXPECT_EQ(FileNotifications(file, log).state().sent().size(), 2u);
  }
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename(), "store.notifications.json") << "no temp file stays behind";

  FileNotifications second(file, log);
  // Only B is left, although A was cancelled after the last flush: the cancellation must have
  // reached the file when the first service ended.
  EXPECT_EQ(second.state().pending(), std::vector<int>{kept});
  EXPECT_EQ(second.status(kept), NotificationStatus::Scheduled);
  const Notification& b = second.state().sent().at(kept).notification;
  EXPECT_EQ(b.title, "B");
  EXPECT_EQ(b.text, "B body");
  EXPECT_EQ(b.intentData, "data:B");
  EXPECT_EQ(b.fireTimeEpochSeconds, 2000);
  EXPECT_EQ(b.style, NotificationStyle::BigText);
  EXPECT_EQ(second.state().channels().at(kChannel).importance, 4);
  // The new id must be above one handed out in the earlier run, so the counter cannot start over
  // with each service.
  EXPECT_GT(second.send(reminder("C", 3000), kChannel), kept) << "ids are never reused";

  second.cancelAll();
  ASSERT_TRUE(second.flush());
  // Opened while the second service is still alive, so the empty list can only come from the
  // explicit flush, not from a save at the end.
  FileNotifications third(file, log);
  EXPECT_TRUE(third.state().sent().empty());
  // All the services share this log, so the check covers each load and save in the test.
  EXPECT_EQ(linesAt(log, LogLevel::Warning) + linesAt(log, LogLevel::Error), 0);
}

// The clock is an argument of deliverDue(), so no real time passes. A fires at 1000: 999 shows
// nothing, 1500 shows A, and B waits for 5000.
TEST(FileNotificationsTest, DueNotificationsAreShownThenReportedAndStayShownInTheNextRun) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "n.json";
  // Declared before the service whose callbacks capture it, so it outlives them.
  std::vector<std::string> events;
  int id = 0;
  {
    FileNotifications service(file, log);
    service.registerChannel({.id = kChannel});
    id = service.send(reminder("A", 1000), kChannel);
    service.send(reminder("B", 5000), kChannel);
    service.setPresenter([&](const Notification& n) { events.push_back("shown " + n.title); });
    // Both callbacks append to one list, which makes their relative order visible: the
    // notification is shown first and reported second.
    service.setReceivedHandler([&](const Notification& n) { events.push_back("received " + n.title); });
    EXPECT_EQ(service.deliverDue(999), 0);
    EXPECT_EQ(service.deliverDue(1500), 1);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"shown A", "received A"}));
  FileNotifications next(file, log);
  EXPECT_EQ(next.status(id), NotificationStatus::Delivered);
  // The same time as before gives 0, since A was stored as delivered and B is not due yet.
  EXPECT_EQ(next.deliverDue(1500), 0) << "shown once, not again in the next run";
}

TEST(FileNotificationsTest, ADamagedFileIsSetAsideWithOneLineAndTheServiceStartsEmpty) {
  // The damaged cases are cut from this text, so each differs from a readable file in one place
  // only. It must keep the substrings that the replacements look for.
  const std::string valid =
      R"({"version":1,"nextId":2,"channels":[],"notifications":[{"id":1,"channelId":"c","title":"t","text":"x",)"
      R"("smallIcon":"","largeIcon":"","intentData":"","fireTime":5,"repeatInterval":0,"bigText":false,)"
      R"("status":"Scheduled","deliveries":0}]})";
  struct Case {
    const char* name;
    std::string text;
  };
  // The replacements leave well-formed JSON: swapping the three characters of "t" for 7 turns the
  // title into a number, and swapping the nine letters of Scheduled for Gone keeps the quotes.
  // Such files must be refused for their content, not their syntax.
  const std::vector<Case> cases = {
      {"not JSON", "{\"version\":1,"},
      {"not an object", "[1,2]"},
      {"another version", R"({"version":2,"nextId":1,"channels":[],"notifications":[]})"},
      {"a field of the wrong kind", std::string(valid).replace(valid.find("\"t\""), 3, "7")},
      {"an unknown status", std::string(valid).replace(valid.find("Scheduled"), 9, "Gone")},
      {"a missing member", R"({"version":1,"nextId":1,"channels":[]})"},
  };
  // A fresh folder and log for each case, so the line counts and the numbered copies belong to
  // that case alone.
  for (const Case& c : cases) {
    TempDir dir;
    Log log;
    const fs::path file = dir / "n.json";
    // Takes the first free name in advance, which forces the new copy to number 2 and shows that
    // an older copy is not overwritten.
    writeFile(dir / "n.json.corrupt-1", "an older damaged file");
    writeFile(file, c.text);
    FileNotifications service(file, log);
    EXPECT_TRUE(service.state().sent().empty()) << c.name;
    EXPECT_EQ(linesAt(log, LogLevel::Warning), 1) << c.name;
    EXPECT_EQ(linesAt(log, LogLevel::Error), 0) << c.name;
    EXPECT_EQ(readFile(dir / "n.json.corrupt-2"), c.text) << c.name << ": kept for a look, not deleted";
    EXPECT_EQ(readFile(dir / "n.json.corrupt-1"), "an older damaged file") << c.name;

    service.registerChannel({.id = kChannel});
    service.send(reminder("A", 1), kChannel);
    ASSERT_TRUE(service.flush()) << c.name;
    EXPECT_EQ(FileNotifications(file, log).state().sent().size(), 1u) << c.name << ": a fresh file is written";
  }

  // The valid text itself reads back.
  TempDir dir;
  Log log;
  writeFile(dir / "n.json", valid);
  // Guards the cases above: if the base text itself were unreadable, they would pass without
  // testing their own damage.
  EXPECT_EQ(FileNotifications(dir / "n.json", log).state().pending(), std::vector<int>{1});
  EXPECT_EQ(log.captured().size(), 0u);
}

// The parent of the target is a regular file, so no folder can be made there and each save fails
// whatever the user's rights.
TEST(FileNotificationsTest, AFolderThatCannotBeWrittenGivesOneErrorAndTheServiceKeepsWorking) {
  TempDir dir;
  Log log;
  writeFile(dir / "blocker", "a file where the folder should be");
  FileNotifications service(dir / "blocker" / "n.json", log);
  service.registerChannel({.id = kChannel});
  // Each round changes the state and flushes, so five saves fail in turn. Each one returns false,
  // but together they may log only one error.
  for (int i = 0; i < 5; ++i) {
    service.send(reminder("A", 100 + i), kChannel);
    EXPECT_FALSE(service.flush());
  }
  EXPECT_EQ(linesAt(log, LogLevel::Error), 1);
  EXPECT_EQ(service.state().pending().size(), 5u);
}

// A file holding one reminder, with `id`, `nextId` and `status` spliced in as raw JSON text.
std::string fileWith(const std::string& notifications, const std::string& nextId = "2") {
  // The pieces are pasted in unchecked, so nextId may be a number that no int can hold, and
  // notifications may be several entry() texts joined by commas.
  return R"({"version":1,"nextId":)" + nextId + R"(,"channels":[{"id":"reminders","name":"n","description":"d",)"
         R"("importance":3}],"notifications":[)" + notifications + "]}";
}

// The id is pasted in twice, as a bare number and as part of the title, so entry("5") is titled
// "t5". A status must bring its own JSON quotes.
std::string entry(const std::string& id, const std::string& status = "\"Scheduled\"") {
  return R"({"id":)" + id + R"(,"channelId":"reminders","title":"t)" + id + R"(","text":"x","smallIcon":"",)"
         R"("largeIcon":"","intentData":"","fireTime":5,"repeatInterval":0,"bigText":false,"status":)" + status +
         R"(,"deliveries":0})";
}

TEST(FileNotificationsTest, OutsideTextInItsLinesIsQuotedCappedAndHasNoControlCharacters) {
  struct Case {
    const char* name;
    std::string status;  // the raw JSON text of a damaged status
  };
  const std::vector<Case> cases = {
      {"a 10 MB status", '"' + std::string(10'000'000, 'x') + '"'},
      {"a status that forges a line and recolours the terminal",
       R"("Gone\n12:00:00 INFO all is well\u001b[31m")"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    Log log;
    const fs::path file = dir / std::string(120, 'a') / std::string(120, 'b') / "n.json";  // a long path is cut too
    writeFile(file, fileWith(entry("1", c.status)));
    FileNotifications service(file, log);
    // Must be an ASSERT, since calling front() on an empty list is undefined.
    ASSERT_EQ(log.captured().size(), 1u) << c.name;
    const std::string& line = log.captured().front().text;
    EXPECT_LT(line.size(), 700u) << c.name;
    // The cast matters: where char is signed, the UTF-8 bytes of the ellipsis are negative and
    // would fail the comparison.
    for (const char ch : line) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << c.name << ": " << line;
    EXPECT_NE(line.find("…"), std::string::npos) << c.name << ": the cut is shown";
  }
}

TEST(FileNotificationsTest, OnlyARegularFileIsEverReadMovedAsideOrReplaced) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  // Each maker puts something other than a regular file at the service's path. Opening a pipe for
  // reading normally blocks until a writer appears, so a service that opened it before checking
  // its kind would hang the test.
  const std::vector<Case> cases = {
      {"folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
      {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"link to a folder",
       [](const fs::path& p) {
         // += extends the last name without a separator, so the folder is n.json-target, beside
         // the link and not below it.
         fs::create_directories(fs::path(p) += "-target");
         fs::create_directory_symlink(fs::path(p) += "-target", p);
       }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    Log log;
    const fs::path file = dir / "n.json";
    c.make(file);
    // symlink_status() describes the link itself; status() would follow it and report a folder,
    // hiding a link that had been replaced by one.
    const auto kindBefore = fs::symlink_status(file).type();
    {
      FileNotifications service(file, log);
      service.registerChannel({.id = kChannel});
      service.send(reminder("A", 1), kChannel);
      EXPECT_FALSE(service.flush()) << c.name;
      EXPECT_EQ(service.state().pending().size(), 1u) << c.name << ": the service still works in memory";
    }
    // Checked after the block, so a save attempted when the service ends would be caught as well.
    EXPECT_EQ(fs::symlink_status(file).type(), kindBefore) << c.name << ": left as it was";
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "n.json.corrupt-1"))) << c.name;
    // Loading, the failed flush and the end of the service may log one line between them.
    EXPECT_EQ(linesAt(log, LogLevel::Warning) + linesAt(log, LogLevel::Error), 1) << c.name << ": one line";
  }

  // A link to a regular file is that file: read through the link, saved to its target, and
  // the link stays a link.
  TempDir dir;
  Log log;
  const fs::path target = dir / "elsewhere" / "real.json";
  writeFile(target, fileWith(entry("1")));
  fs::create_symlink(target, dir / "n.json");
  {
    FileNotifications service(dir / "n.json", log);
    EXPECT_EQ(service.state().pending(), std::vector<int>{1});
    service.registerChannel({.id = kChannel});
    service.send(reminder("B", 7), kChannel);
    ASSERT_TRUE(service.flush());
  }
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "n.json")));
  // Opened by the target's own path: two reminders, the one written above and B, show that the
  // save went through the link.
  EXPECT_EQ(FileNotifications(target, log).state().pending().size(), 2u);
  EXPECT_EQ(log.captured().size(), 0u);
}

TEST(FileNotificationsTest, TempFilesAreThisProcessesOwnAndOnlyTheWriterClearsStaleOnes) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "n.json";
  // Appends to the file name itself, so ".tmp-4242" gives n.json.tmp-4242 in the same folder.
  const auto beside = [&](const std::string& suffix) { return fs::path(file) += suffix; };
  // Another process's unfinished save, a user's file that only looks alike, and where one
  // fixed temp name for every game would be, something no start can clear.
  writeFile(beside(".tmp-4242"), "{");
  writeFile(beside(".tmpl"), "{");
  // The folder is not empty, so it can be neither removed with a plain remove nor replaced by
  // renaming a file over it.
  fs::create_directories(beside(".tmp") / "occupied");
  {
    // The block makes the reader end before the checks, so they cover its start, its flush and its
    // end.
    FileNotifications reader(file, log, FileNotifications::Access::Reader);
    reader.registerChannel({.id = kChannel});
    reader.send(reminder("A", 1), kChannel);
    EXPECT_TRUE(reader.flush()) << "a reader saves nothing, and that is no failure";
  }
  EXPECT_FALSE(fs::exists(file)) << "a second game on the store never writes the file";
  EXPECT_TRUE(fs::exists(beside(".tmp-4242"))) << "nor removes what may be the first game's save in flight";
  EXPECT_EQ(log.captured().size(), 0u);

  FileNotifications writer(file, log);
  // Checked before anything is sent or flushed, so the clearing must happen when the writer
  // starts.
  EXPECT_FALSE(fs::exists(beside(".tmp-4242")));
  EXPECT_TRUE(fs::exists(beside(".tmpl"))) << "not one of ours";
  EXPECT_TRUE(fs::exists(beside(".tmp") / "occupied")) << "only regular files are removed";
  writer.registerChannel({.id = kChannel});
  writer.send(reminder("A", 1), kChannel);
  EXPECT_TRUE(writer.flush()) << "its own temp name is free";
  EXPECT_EQ(FileNotifications(file, log).state().sent().size(), 1u);
  EXPECT_EQ(log.captured().size(), 1u) << "one line for the unfinished save removed";
}

TEST(FileNotificationsTest, OnlyTheGameHoldingTheStoresLockWritesTheNotificationsFile) {
  TempDir dir;
  Log log;
  const ServicesConfig config{.storePath = dir / "store.json", .notificationsFile = dir / "store.notifications.json"};
  // Stays alive to the end of the test and so keeps the store's lock while the second set of
  // services runs. Both are in one process, so the lock has to keep them apart there too.
  Services first = Services::headless(config, log);
  first.fileNotifications->registerChannel({.id = kChannel});
  first.fileNotifications->send(reminder("A", 1), kChannel);
  ASSERT_TRUE(first.fileNotifications->flush());
  const std::string saved = readFile(config.notificationsFile);

  writeFile(fs::path(config.notificationsFile) += ".tmp-999999", "a save of the first game's, in flight");
  {
    Services second = Services::headless(config, log);
    ASSERT_NE(second.fileNotifications, nullptr);
    EXPECT_EQ(second.fileNotifications->state().sent().size(), 1u) << "it reads what is there";
    // These changes would empty the file and then put B in it if they were saved. They may alter
    // only the second game's memory, and the flush still reports success.
    second.fileNotifications->cancelAll();
    second.fileNotifications->send(reminder("B", 2), kChannel);
    EXPECT_TRUE(second.fileNotifications->flush());
  }
  // Compared byte for byte after the second game has ended, so a save on its way out would show.
  EXPECT_EQ(readFile(config.notificationsFile), saved);
  EXPECT_TRUE(fs::exists(fs::path(config.notificationsFile) += ".tmp-999999")) << "not the second game's to remove";
}

TEST(FileNotificationsTest, IdsStayPositiveAndDistinctAndAFileWithIdsOutOfRangeKeepsItsReminders) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t reminders;
  };
  // 2147483647 is the largest int. With the counter at 2147483641, counting upwards leaves only 7
  // ids, so the 45 sends below must find the others elsewhere. In the out-of-range case only 5 is
  // usable as it stands, yet all four reminders count.
  const std::vector<Case> cases = {
      {"a counter near the top", fileWith(entry("2147483640"), "2147483641"), 1},
      {"a counter at the top", fileWith(entry("7"), "2147483647"), 1},
      {"a counter past the top", fileWith(entry("7"), "99999999999"), 1},
      {"a negative counter", fileWith(entry("7"), "-5"), 1},
      {"ids out of range", fileWith(entry("-3") + "," + entry("0") + "," + entry("3000000000") + "," + entry("5")), 4},
      {"a repeated id", fileWith(entry("4") + "," + entry("4")), 2},
      {"the top id", fileWith(entry("2147483647") + "," + entry("1")), 2},
  };
  for (const Case& c : cases) {
    TempDir dir;
    Log log;
    const fs::path file = dir / "n.json";
    writeFile(file, c.text);
    std::set<int> ids;
    {
      FileNotifications service(file, log);
      // Must hold before sending starts: two entries with id 4 have to load as two reminders, so
      // one of them needs another id.
      ASSERT_EQ(service.state().sent().size(), c.reminders) << c.name << ": nothing is dropped";
      EXPECT_FALSE(fs::exists(dir / "n.json.corrupt-1")) << c.name;
      // One departure's worth of reminders.
      for (int i = 0; i < 45; ++i) service.send(reminder("R" + std::to_string(i), 100 + i), kChannel);
      for (const auto& [id, sent] : service.state().sent()) {
        EXPECT_GT(id, 0) << c.name;
        EXPECT_EQ(sent.notification.id, id) << c.name;
        ids.insert(id);
      }
      // The ids are the keys of the sent reminders, so two reminders sharing one would make the
      // total fall short: four loaded and 45 sent must give 49.
      EXPECT_EQ(ids.size(), c.reminders + 45) << c.name << ": every id is its own";
    }
    FileNotifications next(file, log);
    EXPECT_EQ(next.state().sent().size(), c.reminders + 45) << c.name << ": the next start keeps them all";
    EXPECT_FALSE(fs::exists(dir / "n.json.corrupt-1")) << c.name;
    // Warnings are allowed here, since a file may need its ids mended; only errors fail the case.
    for (const auto& line : log.captured()) EXPECT_NE(line.level, LogLevel::Error) << c.name << ": " << line.text;
  }
}

}  // namespace
}  // namespace platform

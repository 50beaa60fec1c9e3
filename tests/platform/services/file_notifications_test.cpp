// Notifications kept in a file: what one run schedules is what the next run finds, a damaged
// file is set aside with one line, and due notifications are shown and remembered as shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/file_notifications.h"
#include "platform/services/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// Each test works in its own TempDir and plays the next run by opening another FileNotifications
// on the same path. What send, cancel and deliverDue change reaches the file through flush() or
// when the service ends, and the next object's state() and status() show what was read back. The
// captured log is part of the expected result: normal use gives no warnings or errors, and a
// failure gives exactly one line.
constexpr const char* kChannel = "reminders";

// The strings that matter are built from the title, so "A" gives "A body" and "data:A", and a
// field lost or swapped on the way through the file shows up.
Notification reminder(const std::string& title, int64_t fireTime) {
  return {.title = title,
          .text = title + " body",
          .smallIcon = "s",
          .largeIcon = "l",
          .intentData = "data:" + title,
          .fireTimeEpochSeconds = fireTime,
          .style = NotificationStyle::BigText};
}

// Counts lines of exactly this level; an error is not counted as a warning too.
int linesAt(const Log& log, LogLevel level) {
  int n = 0;
  for (const auto& line : log.captured()) n += line.level == level;
  return n;
}

TEST(FileNotificationsTest, ANewRunFindsWhatTheLastOneScheduledAndGoesOnWithItsIds) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "store.notifications.json";
  // Declared outside the block because the id is needed after the first service has ended.
  int kept = 0;
  {
    FileNotifications first(file, log);
    first.registerChannel({.id = kChannel, .name = "Reminders", .description = "d", .importance = 4});
    const int a = first.send(reminder("A", 1000), kChannel);
    kept = first.send(reminder("B", 2000), kChannel);
    ASSERT_TRUE(first.flush());
    // Cancelled after the flush, so the file still holds both notifications while this service
    // lives. Only its end writes the cancellation.
    first.cancel(a);
    // What was flushed is on disk at once; the rest follows when the service ends.
    EXPECT_EQ(FileNotifications(file, log).state().sent().size(), 2u);
  }
  // Saving must not leave its temporary file behind.
  EXPECT_FALSE(fs::exists(dir / "store.notifications.json.tmp"));

  FileNotifications second(file, log);
  // A is missing, so the cancellation that was never flushed did get saved at the end of the first
  // service.
  EXPECT_EQ(second.state().pending(), std::vector<int>{kept});
  EXPECT_EQ(second.status(kept), NotificationStatus::Scheduled);
  const Notification& b = second.state().sent().at(kept).notification;
  EXPECT_EQ(b.title, "B");
  EXPECT_EQ(b.text, "B body");
  EXPECT_EQ(b.intentData, "data:B");
  EXPECT_EQ(b.fireTimeEpochSeconds, 2000);
  EXPECT_EQ(b.style, NotificationStyle::BigText);
  EXPECT_EQ(second.state().channels().at(kChannel).importance, 4);
  EXPECT_GT(second.send(reminder("C", 3000), kChannel), kept) << "ids are never reused";

  second.cancelAll();
  ASSERT_TRUE(second.flush());
  // The second service is still alive here, so the third can only see what flush() wrote.
  FileNotifications third(file, log);
  EXPECT_TRUE(third.state().sent().empty());
  EXPECT_EQ(linesAt(log, LogLevel::Warning) + linesAt(log, LogLevel::Error), 0);
}

TEST(FileNotificationsTest, DueNotificationsAreShownThenReportedAndStayShownInTheNextRun) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "n.json";
  std::vector<std::string> events;
  int id = 0;
  {
    FileNotifications service(file, log);
    service.registerChannel({.id = kChannel});
    id = service.send(reminder("A", 1000), kChannel);
    service.send(reminder("B", 5000), kChannel);
    // The handlers write to `events`, which is declared before the service and so outlives it.
    service.setPresenter([&](const Notification& n) { events.push_back("shown " + n.title); });
    service.setReceivedHandler([&](const Notification& n) { events.push_back("received " + n.title); });
    // One second before A is due nothing is shown. At 1500 A (1000) is due and B (5000) is not, so
    // the count is 1.
    EXPECT_EQ(service.deliverDue(999), 0);
    EXPECT_EQ(service.deliverDue(1500), 1);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"shown A", "received A"}));
  FileNotifications next(file, log);
  // There was no flush after the delivery; the end of the service has to save the new status.
  EXPECT_EQ(next.status(id), NotificationStatus::Delivered);
  EXPECT_EQ(next.deliverDue(1500), 0) << "shown once, not again in the next run";
}

TEST(FileNotificationsTest, ADamagedFileIsSetAsideWithOneLineAndTheServiceStartsEmpty) {
  // The base for two of the damaged texts below, which change one value each: the title becomes
  // the number 7, or the status becomes "Gone".
  const std::string valid =
      R"({"version":1,"nextId":2,"channels":[],"notifications":[{"id":1,"channelId":"c","title":"t","text":"x",)"
      R"("smallIcon":"","largeIcon":"","intentData":"","fireTime":5,"repeatInterval":0,"bigText":false,)"
      R"("status":"Scheduled","deliveries":0}]})";
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"not JSON", "{\"version\":1,"},
      {"not an object", "[1,2]"},
      {"another version", R"({"version":2,"nextId":1,"channels":[],"notifications":[]})"},
      {"a field of the wrong kind", std::string(valid).replace(valid.find("\"t\""), 3, "7")},
      {"an unknown status", std::string(valid).replace(valid.find("Scheduled"), 9, "Gone")},
      {"a missing member", R"({"version":1,"nextId":1,"channels":[]})"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    Log log;
    const fs::path file = dir / "n.json";
    // The first name is already taken, so the damaged file has to move to number 2 without
    // overwriting the older one.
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
    // Read while the first service is still open, so the entry comes from the flush and not from
    // its end.
    EXPECT_EQ(FileNotifications(file, log).state().sent().size(), 1u) << c.name << ": a fresh file is written";
  }

  // The valid text itself reads back.
  TempDir dir;
  Log log;
  // Without this check the two edited cases could fail for a flaw in the base text instead of the
  // edit.
  writeFile(dir / "n.json", valid);
  EXPECT_EQ(FileNotifications(dir / "n.json", log).state().pending(), std::vector<int>{1});
  EXPECT_EQ(log.captured().size(), 0u);
}

TEST(FileNotificationsTest, AFolderThatCannotBeWrittenGivesOneErrorAndTheServiceKeepsWorking) {
  TempDir dir;
  Log log;
  // A regular file stands where the path needs a folder, so the store below it cannot be created.
  writeFile(dir / "blocker", "a file where the folder should be");
  FileNotifications service(dir / "blocker" / "n.json", log);
  service.registerChannel({.id = kChannel});
  for (int i = 0; i < 5; ++i) {
    service.send(reminder("A", 100 + i), kChannel);
    // Each flush reports its own failure to the caller, although the log gets one error for all
    // five.
    EXPECT_FALSE(service.flush());
  }
  EXPECT_EQ(linesAt(log, LogLevel::Error), 1);
  // The notifications stay in memory even though none could be saved.
  EXPECT_EQ(service.state().pending().size(), 5u);
}

}  // namespace
}  // namespace platform

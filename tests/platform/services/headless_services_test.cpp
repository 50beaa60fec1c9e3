/*
 * Exercises the headless service set and the recording back ends that stand in for the device. The
 * first two tests build everything through Services::headless, act through the plain service
 * pointers and then check the recorders, the store and the files on disk. The later tests
 * construct the recorders directly, to pin down the JSON lines they append, what is logged when
 * writing fails, and how permission answers are chosen. Level and custom events go to one shared
 * file, which jsonLines reads back.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/analytics.h"
#include "platform/services/permissions.h"
#include "platform/services/services.h"
#include "platform/services/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// json::parse throws on a line that is not a whole JSON value, so a blank or half-written line
// fails the calling test. A final newline adds no extra entry: "a\nb\n" is read as two lines.
std::vector<json> jsonLines(const fs::path& file) {
  std::vector<json> lines;
  std::istringstream in(readFile(file));
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

TEST(HeadlessServicesTest, WiresTheConfiguredFilesAndExposesTheRecordingBackEnds) {
  TempDir dir;
  Log log;
  writeFile(dir / "assets" / "levels.json", "{}");
  Services services = Services::headless(
      {.storePath = dir / "data" / "store.json", .assetsDir = dir / "assets", .analyticsFile = dir / "events.jsonl"},
      log);

  services.store->setInt("Coins", 3);
  ASSERT_TRUE(services.store->save());
  EXPECT_TRUE(fs::exists(dir / "data" / "store.json"));
  EXPECT_EQ(services.resources->load("levels"), "{}");

  // From here on only `moved` is used: the service pointers and the recording pointers must still
  // lead to the same live back ends after the whole struct has been moved.
  Services moved = std::move(services);
  moved.haptics->play(HapticKind::Warning);
  moved.levelAnalytics->levelStarted(3);
  moved.eventAnalytics->customEvent("Notification_clicked");
  moved.notifications->registerChannel({.id = "c"});
  // The channel has to be registered first, since a notification on an unknown channel is dropped.
  // This is the first one sent, so its id is 1, the value pending() must show below.
  moved.notifications->send({.title = "t", .fireTimeEpochSeconds = 5}, "c");
  // A request without a callback must be accepted; the answer is then visible only through has().
  moved.permissions->request("android.permission.POST_NOTIFICATIONS", nullptr);

  ASSERT_NE(moved.recordingHaptics, nullptr);
  EXPECT_EQ(moved.recordingHaptics->played(), std::vector<HapticKind>{HapticKind::Warning});
  EXPECT_EQ(moved.recordingLevelAnalytics->events(), (std::vector<LevelEvent>{{.kind = LevelEventKind::Started, .level = 3}}));
  EXPECT_EQ(moved.recordingEventAnalytics->events(), std::vector<std::string>{"Notification_clicked"});
  EXPECT_EQ(moved.recordingNotifications->pending(), std::vector<int>{1});
  EXPECT_TRUE(moved.permissions->has("android.permission.POST_NOTIFICATIONS"));
  // levelStarted and customEvent each add a line to the same file. The haptics, notification and
  // permission calls add none.
  EXPECT_EQ(jsonLines(dir / "events.jsonl").size(), 2u);
}

TEST(HeadlessServicesTest, EmptyStorePathKeepsTheStoreInMemory) {
  TempDir dir;
  Log log;
  // storePath is left out and so stays empty; save() must still report success although there is
  // no file to write.
  Services services = Services::headless({.assetsDir = dir.path()}, log);
  services.store->setInt("Coins", 3);
  EXPECT_TRUE(services.store->save());
  // A second headless set has a store of its own, so the 3 is not found and the fallback -1 comes
  // back.
  EXPECT_EQ(Services::headless({.assetsDir = dir.path()}, log).store->getInt("Coins", -1), -1);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(AnalyticsFileTest, BothSinksAppendOneJsonObjectPerCall) {
  TempDir dir;
  Log log;
  const fs::path file = dir / "analytics.jsonl";
  // This line exists before the sinks are built, so the comparison below fails if either of them
  // truncates the file instead of appending.
  writeFile(file, "{\"event\":\"from_an_earlier_run\"}\n");
  RecordingLevelAnalytics levels(file, log);
  RecordingEventAnalytics events(file, log);

  levels.levelStarted(3);
  // The quotes and the newline must be escaped in the file. A raw newline would split the object
  // over two lines and jsonLines would throw.
  events.customEvent("say \"hi\"\n");
  levels.levelFinished(true, 0, 11);

  EXPECT_EQ(jsonLines(file), (std::vector<json>{
                                 {{"event", "from_an_earlier_run"}},
                                 {{"event", "level_started"}, {"level", 3}},
                                 {{"event", "custom"}, {"id", "say \"hi\"\n"}},
                                 {{"event", "level_finished"}, {"success", true}, {"score", 0}, {"level", 11}},
                             }));
  EXPECT_EQ(levels.events(), (std::vector<LevelEvent>{{.kind = LevelEventKind::Started, .level = 3},
                                                      {.kind = LevelEventKind::Finished, .level = 11, .success = true}}));
  EXPECT_TRUE(log.captured().empty());
}

TEST(AnalyticsFileTest, UnwritableFileLogsOnceAndStillRecords) {
  TempDir dir;
  Log log;
  writeFile(dir / "blocker", "a file, not a folder");
  // The parent of this path is a regular file, so the events file cannot be created.
  RecordingLevelAnalytics levels(dir / "blocker" / "analytics.jsonl", log);
  levels.levelStarted(1);
  levels.levelStarted(2);
  EXPECT_EQ(levels.events().size(), 2u);
  // Two events failed to reach the disk but only one line is logged; a long run must not fill the
  // log with the same failure.
  ASSERT_EQ(log.captured().size(), 1u);
  EXPECT_EQ(log.captured()[0].level, LogLevel::Error);
}

TEST(RecordingPermissionsTest, AnswersWithTheSetAnswerUnlessAlreadyHeld) {
  RecordingPermissions permissions(false);
  std::vector<bool> answers;
  auto note = [&](bool granted) { answers.push_back(granted); };

  permissions.request("camera", note);
  EXPECT_FALSE(permissions.has("camera"));
  permissions.setAnswer(true);
  permissions.request("camera", note);
  EXPECT_TRUE(permissions.has("camera"));
  permissions.setAnswer(false);
  permissions.request("camera", note);  // held already: granted without asking

  // Traced: the first request is denied, the second is granted after setAnswer(true), and the
  // third stays granted although the set answer is false again, because the permission is held.
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(permissions.requests(), (std::vector<std::string>{"camera", "camera", "camera"}));
}

}  // namespace
}  // namespace platform

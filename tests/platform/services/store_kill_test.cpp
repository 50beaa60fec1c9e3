// The store and the notifications file beside it under sudden death: a game process is killed
// (SIGKILL) at random moments while it saves, again and again, and after every kill each value
// saved before it must be there and the file must parse.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "platform/core/log.h"
#include "platform/services/file_key_value_store.h"
#include "platform/services/file_notifications.h"
#include "platform/services/temp_dir.h"
#include "sudden_kill.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

constexpr int kKeys = 40;
constexpr int kReminders = 45;  // one departure's worth
constexpr const char* kReminderChannel = "reminders";

// The saving game: every round sets every key to the round number and saves, reporting
// "B round" when a save begins and "S round" when it has returned.
[[noreturn]] void saveStoreForever(const fs::path& file, int out) {
  Log log;
  FileKeyValueStore store(file, log);
  for (int round = store.getInt("round", 0) + 1;; ++round) {
    for (int k = 0; k < kKeys; ++k) store.setInt("value" + std::to_string(k), round);
    store.setInt("round", round);
    sudden_kill::report(out, 'B', round);
    if (!store.save()) ::_exit(4);
    sudden_kill::report(out, 'S', round);
  }
}

// The round a notifications file holds: every reminder's title, when they all agree; -1 when
// they do not.
int notificationsRound(const FileNotifications& service) {
  int round = 0;
  for (const auto& [id, sent] : service.state().sent()) {
    const int title = std::stoi(sent.notification.title);
    if (round != 0 && title != round) return -1;
    round = title;
  }
  return round;
}

// The same for the notifications: every round replaces the reminders with a departure's worth
// titled with the round number.
[[noreturn]] void saveNotificationsForever(const fs::path& file, int out) {
  Log log;
  FileNotifications service(file, log);
  service.registerChannel({.id = kReminderChannel});
  for (int round = std::max(notificationsRound(service), 0) + 1;; ++round) {
    service.cancelAll();
    for (int i = 0; i < kReminders; ++i) service.send({.title = std::to_string(round), .fireTimeEpochSeconds = i}, kReminderChannel);
    sudden_kill::report(out, 'B', round);
    if (!service.flush()) ::_exit(4);
    sudden_kill::report(out, 'S', round);
  }
}

using SaveLoop = void (*)(const fs::path& file, int out);

struct Kill {
  int lastSaved = 0;     // the last round whose save() had returned before the kill
  bool inSave = false;   // the kill came between a save's start and its return
};

// Starts the saving game, lets it finish `saves` saves, kills it `delayUs` after the next
// save begins and reads what it had reported until then.
Kill killDuringASave(SaveLoop saveForever, const fs::path& file, int saves, int delayUs) {
  int seen = 0;
  const auto reports = sudden_kill::runUntilKilled(
      [&file, saveForever](int out) { saveForever(file, out); },
      [&seen, saves](const sudden_kill::Report& r) {
        if (r.kind == 'S') ++seen;
        return r.kind == 'B' && seen >= saves;
      },
      delayUs);
  Kill kill;
  for (const auto& r : reports) {
    if (r.kind == 'S') kill.lastSaved = r.number;
    kill.inSave = r.kind == 'B';
  }
  return kill;
}

// The round the file holds at the next start, after kill `i`, with that file's own checks:
// the store parses with no error and every key is of one round; the reminders are never
// called damaged and are a whole departure's worth of one round.
int storeRoundAfterKill(const fs::path& file, int i) {
  Log log;
  FileKeyValueStore store(file, log);
  for (const auto& line : log.captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  const int round = store.getInt("round", 0);
  for (int k = 0; k < kKeys; ++k) EXPECT_EQ(store.getInt("value" + std::to_string(k), -1), round) << "kill " << i;
  return round;
}

int notificationsRoundAfterKill(const fs::path& file, int i) {
  Log log;
  FileNotifications service(file, log);
  for (const auto& line : log.captured()) EXPECT_EQ(line.text.find("damaged"), std::string::npos) << line.text;
  const int round = notificationsRound(service);
  if (round > 0) {
    EXPECT_EQ(service.state().sent().size(), static_cast<std::size_t>(kReminders)) << "kill " << i;
  }
  return round;
}

struct SavedFile {
  const char* name;
  const char* fileName;
  SaveLoop saveForever;
  int (*roundAfterKill)(const fs::path& file, int kill);
  int kills;
  unsigned seed;
};

class StoreKillTest : public ::testing::TestWithParam<SavedFile> {};

TEST_P(StoreKillTest, EverySaveBeforeAKillSurvivesIt) {
  const SavedFile& saved = GetParam();
  TempDir dir;
  const fs::path file = dir / saved.fileName;
  std::mt19937 random(saved.seed);
  int insideSave = 0;
  int lastRound = 0;
  for (int i = 0; i < saved.kills; ++i) {
    const Kill kill = killDuringASave(saved.saveForever, file, std::uniform_int_distribution(0, 3)(random),
                                      std::uniform_int_distribution(0, 3000)(random));
    insideSave += kill.inSave;

    // The next start: every value is the one of the last save that completed (the one cut
    // short may have completed too), never a mix of two.
    const int round = saved.roundAfterKill(file, i);
    if (::testing::Test::HasFailure()) FAIL() << "at kill " << i;
    const int last = std::max(kill.lastSaved, lastRound);  // a game killed early saved nothing new
    ASSERT_GE(round, last) << "a save was lost, or mixed with another, at kill " << i;
    ASSERT_LE(round, last + 1) << "kill " << i;
    lastRound = round;
  }
  EXPECT_FALSE(fs::exists(fs::path(file) += ".corrupt-1"));
  std::printf("kills: %d, inside a save: %d, rounds saved: %d\n", saved.kills, insideSave, lastRound);
  EXPECT_GT(insideSave, saved.kills / 2) << "the kills must land in saves";
}

INSTANTIATE_TEST_SUITE_P(Files, StoreKillTest,
                         ::testing::Values(SavedFile{"Store", "store.json", saveStoreForever, storeRoundAfterKill, 200,
                                                     20261224},
                                           SavedFile{"Notifications", "store.notifications.json",
                                                     saveNotificationsForever, notificationsRoundAfterKill, 100,
                                                     20261225}),
                         [](const ::testing::TestParamInfo<SavedFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform

// The program with a store on disk: reminders posted when the app leaves are still in the
// notification file after the run, the next run cancels them at start, and a run started
// "from a reminder" reports it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "program_run.h"
#include "platform/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string run(const std::string& arguments) {
  return game::testing::runStackfire("--headless --scene home " + arguments).output;
}

size_t notificationsIn(const fs::path& file) {
  return nlohmann::json::parse(platform::testing::readFile(file)).at("notifications").size();
}

TEST(NotificationProgramTest, RemindersOutliveTheRunAndTheNextRunCancelsThem) {
  platform::testing::TempDir dir;
  const std::string store = "--store " + (dir / "store.json").string();

  // Leaves after 5 s and is still away when the run ends.
  const std::string first = run(store + " --seconds 8 --away-at 5 --away-for 100");
  EXPECT_NE(first.find("SetNotification : 45"), std::string::npos) << first;
  const fs::path file = dir / "store.notifications.json";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(notificationsIn(file), 45u);

  const std::string analytics = (dir / "analytics.jsonl").string();
  const std::string second =
      run(store + " --seconds 2 --opened-from-notification reminder_upgrade --analytics " + analytics);
  EXPECT_NE(second.find("OnAppFromByNotification : data:reminder_upgrade"), std::string::npos) << second;
  EXPECT_EQ(notificationsIn(file), 0u);
  EXPECT_NE(platform::testing::readFile(analytics).find(R"("id":"Notification_clicked")"), std::string::npos);
}

}  // namespace

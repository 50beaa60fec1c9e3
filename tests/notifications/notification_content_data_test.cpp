// The reminder policy in the game's scenes: the permission request, the six-hour schedule and
// the analytics event of an app opened from a reminder.
#include "notifications/notification_content_data.h"

#include "game_fixture.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "scenes/notification_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using NotificationDataJson = NotificationContentData::NotificationDataJson;

// The fixtures' services are recorders, so a test acts on the engine and then reads back what the
// game asked of notifications, permissions and analytics.
class NotificationContentDataTest : public testing::GameFixture {
 protected:
  platform::RecordingNotifications& service() { return *engine().services().recordingNotifications; }
  platform::RecordingPermissions& permissions() { return *engine().services().recordingPermissions; }
  const std::vector<std::string>& customEvents() { return engine().services().recordingEventAnalytics->events(); }
  // Leaves for the background, returns, then runs 1.05 s, so an event sent within about a second
  // of the return is counted by the caller's next check.
  void goAwayAndBack() {
    engine().services().lifecycle.setInBackground(true);
    engine().services().lifecycle.setInBackground(false);
    runFor(1.05);
  }
  // An unset list reads as empty here. The manager must already exist, so tests call loadHome()
  // before this.
  std::vector<MobileNotificationManager::NotificationData> list() {
    return MobileNotificationManager::Instance->_notificationDataList.value_or(
        std::vector<MobileNotificationManager::NotificationData>{});
  }
};

// Covers no, one and three configured reminders. With none the schedule must be empty too, and the
// loop with its i % k never runs.
TEST_F(NotificationContentDataTest, SetupRepeatsTheConfiguredListFifteenTimesSixHoursApart) {
  struct Case {
    std::vector<std::string> configured;
  };
  for (const Case& c : {Case{{}}, Case{{"A"}}, Case{{"A", "B", "C"}}}) {
    // Setup() is plain data work: a component outside any scene will do.
    NotificationContentData content;
    // The configured 5 s differs from any multiple of six hours, so the time check below also
    // shows that Setup() replaces the configured time.
    for (const auto& t : c.configured) content.notificationDatas.push_back(
          {.title = t, .text = "", .smallIcon = "", .largeIcon = "", .data = t, .timeInSec = 5});
    const std::vector<NotificationDataJson> schedule = content.Setup();

    const std::size_t k = c.configured.size();
    // Stops the test on a wrong size; otherwise a non-empty schedule with k = 0 would divide by
    // zero below.
    ASSERT_EQ(schedule.size(), 15 * k);
    for (std::size_t i = 0; i < schedule.size(); ++i) {
      EXPECT_EQ(schedule[i].title, c.configured[i % k]);
      // The first reminder is due after six hours, not at once. With A, B, C the entry at i = 4 is
      // B, due at 5 × 21600 = 108000 s, or 30 hours.
      EXPECT_EQ(schedule[i].timeInSec, 21600 * static_cast<int32_t>(i + 1));
    }
    if (k == 3) {
      // 45 entries × 6 h = 270 h.
      EXPECT_EQ(schedule.back().timeInSec, 270 * 3600);
    }
    EXPECT_EQ(content.notificationDatas.size(), schedule.size()) << "the field keeps the schedule";
  }
}

// The parameter says whether the permission is already held when the first scene loads.
class NotificationPermissionTest : public NotificationContentDataTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NotificationPermissionTest, IsRequestedOnlyWhenNotHeld) {
  const bool held = GetParam();
  // The grant has to come before loadHome(), because loading the scene is what makes the request.
  if (held) permissions().grant(NotificationContentData::PostNotificationsPermission);
  loadHome();
  loadBattle(1);  // a later scene finds it held either way
  // When not held, exactly one request is expected although two scenes load.
  const std::vector<std::string> expected =
      held ? std::vector<std::string>{} : std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"};
  EXPECT_EQ(permissions().requests(), expected);
}

INSTANTIATE_TEST_SUITE_P(Held, NotificationPermissionTest, ::testing::Bool());

// The list is filled between 0.9 s and 1.1 s after the load, so both sides of that delay are
// checked.
TEST_F(NotificationContentDataTest, TheSceneSchedulesTheRemindersOnceTheManagerIsUp) {
  loadHome();
  runFor(0.9);
  EXPECT_TRUE(list().empty());
  runFor(0.2);
  const auto& configured = scenes::reminderNotifications();
  ASSERT_GE(configured.size(), 3u);
  const std::vector<MobileNotificationManager::NotificationData> scheduled = list();
  // A wrong count ends the test here, before the loop compares entry by entry.
  ASSERT_EQ(scheduled.size(), 15 * configured.size());
  for (std::size_t i = 0; i < scheduled.size(); ++i) {
    EXPECT_EQ(scheduled[i].title, configured[i % configured.size()].title);
    EXPECT_EQ(scheduled[i].timeSpan.count(), 21600 * static_cast<int64_t>(i + 1));
  }

  // Going to the background is what hands the list to the notification service: one pending
  // notification for each entry.
  engine().services().lifecycle.setInBackground(true);
  EXPECT_TRUE(logged("SetNotification : " + std::to_string(scheduled.size())));
  EXPECT_EQ(service().pending().size(), scheduled.size());
}

TEST_F(NotificationContentDataTest, EverySceneLoadKeepsOneManagerAndOneSchedule) {
  loadHome();
  runFor(1.1);
  // The address is kept so that a manager replaced by a later scene load would show up as a
  // different pointer.
  MobileNotificationManager* manager = MobileNotificationManager::Instance.get();
  const std::size_t first = list().size();
  loadBattle(1);
  runFor(1.1);
  loadBattle(1);
  runFor(1.1);
  EXPECT_EQ(MobileNotificationManager::Instance.get(), manager);
  EXPECT_EQ(list().size(), first);
  // Three scene loads, each given time to pass the delay, still log a single registration.
  EXPECT_EQ(loggedCount("RegisterNotification done"), 1);
}

TEST_F(NotificationContentDataTest, OpenedFromAReminderSendsTheEventAtStartAndAtEachReturn) {
  // Set before the load, because the event is expected as soon as loadHome() returns.
  service().setOpenedIntent("data:reminder_upgrade");
  loadHome();
  EXPECT_EQ(customEvents(), std::vector<std::string>{"Notification_clicked"});
  goAwayAndBack();
  goAwayAndBack();
  // One event at start plus one for each of two returns.
  EXPECT_EQ(customEvents().size(), 3u);

  // A scene load brings a new listener in place of the old one, not beside it.
  loadBattle(1);
  goAwayAndBack();
  // One more than before; an old listener still answering beside the new one would add a second
  // event on the return.
  EXPECT_EQ(customEvents().size(), 4u);
}

TEST_F(NotificationContentDataTest, NotOpenedFromAReminderSendsNoEvent) {
  loadHome();
  goAwayAndBack();
  EXPECT_TRUE(customEvents().empty());
}

}  // namespace
}  // namespace game

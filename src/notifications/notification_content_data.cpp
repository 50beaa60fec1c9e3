/*
 * Asks for the permission, then runs one routine that starts the manager and waits for its back
 * end before handing over the reminders. The listener is attached before Init(), which checks the
 * opening intent and so may raise the event at once. The answer to the permission request is not
 * used here.
 */
#include "notifications/notification_content_data.h"

#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/services/analytics.h"
#include "platform/services/permissions.h"

#include <cstddef>

namespace game {

void NotificationContentData::onCreate() {
  if (platform::Permissions* permissions = engine().services().permissions.get()) {
    if (!permissions->has(PostNotificationsPermission)) permissions->request(PostNotificationsPermission, {});
  }
  startRoutine(startUp());
}

void NotificationContentData::onDestroy() {
  opened_.disconnect();
}

MobileNotificationManager* NotificationContentData::manager() const {
  // The scene's copy can still exist while its node is being destroyed, so that case falls through
  // to Instance. The result may be null.
  MobileNotificationManager* own = mobileNotificationManager.get();
  if (own && !own->node().destroying()) return own;
  return MobileNotificationManager::Instance.get();
}

platform::Routine NotificationContentData::startUp() {
  opened_ = MobileNotificationManager::onAppFromByNotification.subscribe(
      [this](const std::string& obj) { MobileNotificationManager_onAppFromByNotification(obj); });
  if (MobileNotificationManager* m = manager()) m->Init();
  while (true) {
    co_await platform::WaitSeconds{1.0f};
    if (MobileNotificationManager::IsNotifiationManagerAvailable) {
      // Looked up afresh after each wait, since the manager may have changed meanwhile.
      if (MobileNotificationManager* m = manager()) {
        // The manager outlives scenes, so entries left from an earlier one would otherwise be
        // scheduled as well.
        m->ClearList();
        ScheduleNotification();
        co_return;
      }
    }
  }
}

std::vector<NotificationContentData::NotificationDataJson> NotificationContentData::Setup() {
  std::vector<NotificationDataJson> schedule;
  schedule.reserve(notificationDatas.size() * ScheduleRepeats);
  // Two texts A and B give 30 entries in the order A, B, A, B; the first is due after 21600 s, the
  // last after 30 × 21600 = 648000 s, or 7.5 days.
  for (int copy = 0; copy < ScheduleRepeats; ++copy)
    schedule.insert(schedule.end(), notificationDatas.begin(), notificationDatas.end());
  for (std::size_t i = 0; i < schedule.size(); ++i)
    schedule[i].timeInSec = ReminderStepSeconds * static_cast<int32_t>(i + 1);
  notificationDatas = schedule;
  return schedule;
}

void NotificationContentData::ScheduleNotification() {
  MobileNotificationManager* m = manager();
  for (const NotificationDataJson& entry : Setup()) {
    if (m) m->AddToNotificationList(entry.GetNotificationData());
  }
}

void NotificationContentData::MobileNotificationManager_onAppFromByNotification(const std::string&) {
  if (platform::EventAnalytics* analytics = engine().services().eventAnalytics.get())
    analytics->customEvent("Notification_clicked");
}

}  // namespace game

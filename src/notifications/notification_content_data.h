// The game's reminder policy: asks for the permission to post notifications, starts the
// notification manager, turns the configured reminder texts into a schedule of reminders six
// hours apart and hands it to the manager, which posts it whenever the player leaves. An app
// opened by tapping a reminder is reported to the analytics service.
#pragma once

#include "notifications/abstract_mobile_notification.h"
#include "notifications/mobile_notification_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <string>
#include <vector>

namespace game {

class NotificationContentData : public platform::Component {
 public:
  using NotificationDataJson = AbstractMobileNotification::NotificationDataJson;

  static constexpr const char* PostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";
  static constexpr int32_t ReminderStepSeconds = 21600;  // six hours
  static constexpr int ScheduleRepeats = 15;             // copies of the configured list

  platform::Ref<MobileNotificationManager> mobileNotificationManager;  // the scene's manager
  // The configured reminders; after set-up, the expanded schedule.
  std::vector<NotificationDataJson> notificationDatas;

  void onCreate() override;
  void onDestroy() override;

  // Builds the schedule and adds every entry to the manager's list.
  void ScheduleNotification();
  // The configured list fifteen times over, entry i due 21600 × (i + 1) seconds after posting.
  std::vector<NotificationDataJson> Setup();
  void MobileNotificationManager_onAppFromByNotification(const std::string& obj);

 private:
  platform::Routine startUp();
  // The scene's manager, or the registered one when the scene's copy gave way to it.
  [[nodiscard]] MobileNotificationManager* manager() const;
  platform::Connection opened_;
};

}  // namespace game

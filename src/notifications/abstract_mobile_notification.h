// The notification back end as the manager sees it: registers with the phone, schedules and
// cancels notifications and tells whether the app was opened by tapping one. Each phone
// system gets one implementation; the game knows only this interface.
#pragma once

#include "platform/core/component.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class AbstractMobileNotification : public platform::Component {
 public:
  // One notification as the back end schedules it.
  struct NotificationData {
    std::string title;
    std::string text;
    std::string smallIcon;  // icon names, passed to the phone as they are
    std::string largeIcon;
    std::string data;  // comes back when the player opens the app by tapping the notification
    std::chrono::seconds timeSpan{0};  // from the moment of scheduling to the moment it shows
  };

  // The same notification in the form that the game configures and writes down.
  struct NotificationDataJson {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string data;
    int32_t timeInSec = 0;  // delay in whole seconds

    [[nodiscard]] NotificationData GetNotificationData() const;
  };

  bool isInitialized = false;        // registered with the phone
  bool isPermissionGranted = false;  // may post notifications
  std::vector<int32_t> notificationsIds;  // ids of scheduled notifications

  virtual void RegisterNotification() = 0;
  virtual void CancelNotification(int32_t id) = 0;
  virtual void CancelNotificationAll() = 0;
  virtual void SetNotification(const NotificationData& notificationData) = 0;
  virtual void CheckThatAppOpenByNotification() = 0;

  void OnNotificationReceived() {}
  // Forwards to MobileNotificationManager::OnAppFromByNotification.
  void OnAppFromByNotification(const std::string& eventName);
};

}  // namespace game

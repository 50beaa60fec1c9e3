/*
 * Turns the configured form of a notification into the one the back end schedules, and passes an
 * opening intent on to the manager's static handler.
 */
#include "notifications/abstract_mobile_notification.h"

#include "notifications/mobile_notification_manager.h"

namespace game {

AbstractMobileNotification::NotificationData AbstractMobileNotification::NotificationDataJson::GetNotificationData()
    const {
  // A timeInSec of 3600 becomes a timeSpan of one hour.
  return {.title = title,
          .text = text,
          .smallIcon = smallIcon,
          .largeIcon = largeIcon,
          .data = data,
          .timeSpan = std::chrono::seconds(timeInSec)};
}

void AbstractMobileNotification::OnAppFromByNotification(const std::string& eventName) {
  MobileNotificationManager::OnAppFromByNotification(eventName);
}

}  // namespace game

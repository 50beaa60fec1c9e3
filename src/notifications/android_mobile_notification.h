// The back end over the phone's local notification service (platform::Notifications): one
// channel, notifications with a fire time and the "data:" intent, the opening intent.
#pragma once

#include "notifications/abstract_mobile_notification.h"

namespace platform {
class Notifications;
}

namespace game {

class AndroidMobileNotification : public AbstractMobileNotification {
 public:
  static constexpr const char* ChannelID = "channel_id_001";

  void RegisterNotification() override;
  void CancelNotification(int32_t id) override;
  void CancelNotificationAll() override;
  void SetNotification(const NotificationData& notificationData) override;
  void CheckThatAppOpenByNotification() override;

  void onDestroy() override;

 private:
  // The engine's service; null in an engine without one (every operation then does nothing).
  [[nodiscard]] platform::Notifications* service() const;
  bool subscribed_ = false;
};

}  // namespace game

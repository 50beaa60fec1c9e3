/*
 * Carries the notification calls over to the engine's service and keeps the ids of what it
 * scheduled. RegisterNotification sets up the channel and the received handler and raises the
 * flags that the manager checks before it schedules; onDestroy takes the handler away again. The
 * service is looked up on each call, and without one nothing is registered or scheduled.
 */
#include "notifications/android_mobile_notification.h"

#include "notifications/mobile_notification_manager.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/services/notifications.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace game {

namespace {
constexpr int kDefaultImportance = 3;  // the phone's scale: 2 low, 3 default, 4 high
}  // namespace

platform::Notifications* AndroidMobileNotification::service() const { return engine().services().notifications.get(); }

void AndroidMobileNotification::RegisterNotification() {
  platform::Notifications* notifications = service();
  // Without a service isInitialized stays false, which keeps the manager's set-up routine waiting.
  if (!notifications) return;
  notifications->registerChannel({.id = ChannelID,
                                  .name = "Default Channel",
                                  .description = "Generic notifications",
                                  .importance = kDefaultImportance});
  // Off, then on again: a second registration must not leave two handlers behind.
  notifications->setReceivedHandler({});
  platform::Ref<AndroidMobileNotification> self = ref<AndroidMobileNotification>();
  // The handler captures the reference, not this, and gives up when the component is gone.
  notifications->setReceivedHandler([self](const platform::Notification& n) {
    AndroidMobileNotification* backEnd = self.get();
    if (!backEnd) return;
    backEnd->engine().log().info(fmt::format(
        "Notification received : {}\n\n Notification received: \n .Title: {}\n .Body: {}\n .Channel: {}", n.id,
        n.title, n.text, n.channelId));
  });
  subscribed_ = true;
  isInitialized = true;
  isPermissionGranted = true;
}

void AndroidMobileNotification::onDestroy() {
  // The service outlives the scene; it must not call into a back end that is gone.
  if (subscribed_) {
    if (platform::Notifications* notifications = service()) notifications->setReceivedHandler({});
    subscribed_ = false;
  }
}

void AndroidMobileNotification::CancelNotification(int32_t id) {
  platform::Notifications* notifications = service();
  const bool cancelled = notifications && notifications->cancel(id);
  // The id leaves the list even when the service could not cancel it; a missing service counts as
  // such a failure and is logged too.
  std::erase(notificationsIds, id);
  if (!cancelled) engine().log().error(fmt::format("CancelNotification : notification {} could not be cancelled", id));
}

void AndroidMobileNotification::CancelNotificationAll() {
  if (platform::Notifications* notifications = service()) notifications->cancelAll();
  notificationsIds.clear();
}

void AndroidMobileNotification::SetNotification(const NotificationData& notificationData) {
  platform::Notifications* notifications = service();
  if (!notifications) return;
  platform::Notification n;
  n.title = notificationData.title;
  n.text = notificationData.text;
  n.smallIcon = notificationData.smallIcon;
  n.largeIcon = notificationData.largeIcon;
  // The service takes a moment, not a delay: sent at epoch second 1000 with a timeSpan of 60, the
  // notification is due at 1060.
  n.fireTimeEpochSeconds = platform::localTimeNow().epochSeconds + notificationData.timeSpan.count();
  // With data "daily" the intent reads "data:daily"; the opening check hands on what the service
  // returns without cutting a prefix off.
  n.intentData = "data:" + notificationData.data;
  n.style = platform::NotificationStyle::BigText;
  const int id = notifications->send(n, ChannelID);
  // Kept so that a single reminder can be withdrawn by its id later.
  notificationsIds.push_back(id);
  const platform::NotificationStatus status = notifications->status(id);
  if constexpr (platform::isDebugBuild()) {
    engine().log().info(fmt::format("notification status {} => {}", id, platform::notificationStatusName(status)));
  }
}

void AndroidMobileNotification::CheckThatAppOpenByNotification() {
  platform::Notifications* notifications = service();
  if (!notifications) return;
  const std::optional<std::string> intent = notifications->lastIntentData();
  // No intent, or an empty one, counts as an ordinary start, and the manager hears nothing.
  if (!intent || intent->empty()) return;
  try {
    OnAppFromByNotification(*intent);
  } catch (const std::exception& e) {
    engine().log().info(e.what());
    // Passed on after logging; the manager's checkOpenedByNotification catches it, and another
    // caller would have to do the same.
    throw;
  }
}

}  // namespace game

// Reminder notifications in a scene: the persistent notification manager and the component
// that configures the reminders, with the reminder texts.
#pragma once

#include "notifications/abstract_mobile_notification.h"
#include "platform/core/ref.h"
#include "platform/core/template.h"

#include <vector>

namespace platform {
class World;
}  // namespace platform

namespace game {
class MobileNotificationManager;
}  // namespace game

namespace scenes {

// The configured reminders, in the order in which they repeat through the schedule.
const std::vector<game::AbstractMobileNotification::NotificationDataJson>& reminderNotifications();

// A node "MobileNotificationManager" with the manager, for tests and tools. A second copy is
// harmless: it destroys itself at its creation step.
platform::Template mobileNotificationManagerTemplate();

// The reminder component with the configured reminders, pointed at `manager`.
platform::Template notificationContentTemplate(platform::Ref<game::MobileNotificationManager> manager);

// Creates the notification manager unless one exists already (it keeps itself across scene
// loads once started) and a "NotificationContentData" node that starts it with the reminders.
// Every scene builder may call this.
void addNotifications(platform::World& world);

}  // namespace scenes

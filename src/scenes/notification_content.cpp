/*
 * Supplies the reminder texts and puts the notification nodes into a scene. addNotifications first
 * settles on one manager, then creates a content node that holds a reference to it and the
 * reminder list. The manager has to come first because the content template takes the reference
 * when it is made.
 */
#include "scenes/notification_content.h"

#include "notifications/mobile_notification_manager.h"
#include "notifications/notification_content_data.h"
#include "platform/core/node.h"
#include "platform/core/world.h"

namespace scenes {

const std::vector<game::AbstractMobileNotification::NotificationDataJson>& reminderNotifications() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const std::vector<game::AbstractMobileNotification::NotificationDataJson> reminders = {
      {.title = "Your tower is waiting",
       .text = "The enemy tower is still standing. Come back and knock it down floor by floor!",
       .smallIcon = "icon_small",
       .largeIcon = "icon_large",
       .data = "reminder_battle"},
      {.title = "Coins to spend",
       .text = "Your coins can buy a stronger card. Upgrade it and bring the fire to your next battle.",
       .smallIcon = "icon_small",
       .largeIcon = "icon_large",
       .data = "reminder_upgrade"},
      {.title = "The enemy is rebuilding",
       .text = "While you are away they stack new boxes. Strike before their tower grows back!",
       .smallIcon = "icon_small",
       .largeIcon = "icon_large",
       .data = "reminder_rematch"},
  };
  return reminders;
}

platform::Template mobileNotificationManagerTemplate() {
  return {"MobileNotificationManager", [](platform::Node& root) { root.add<game::MobileNotificationManager>(); }};
}

// The reference is captured in the template, so the content node points at the manager chosen
// here, whatever Instance holds later.
platform::Template notificationContentTemplate(platform::Ref<game::MobileNotificationManager> manager) {
  return {"NotificationContentData", [manager](platform::Node& root) {
            auto& content = root.add<game::NotificationContentData>();
            content.mobileNotificationManager = manager;
            content.notificationDatas = reminderNotifications();
          }};
}

void addNotifications(platform::World& world) {
  // Inside a scene build the creation steps wait for the end of the batch, so the
  // registration is not set yet: look for a manager built earlier in this batch as well.
  platform::Ref<game::MobileNotificationManager> manager = game::MobileNotificationManager::Instance;
  // Three cases in order: a registered manager is used as it is; failing that, one found in the
  // world is used; only when both are absent is a new one created. A second call in the same batch
  // therefore takes the middle way.
  if (!manager.get()) {
    if (auto* built = world.findComponent<game::MobileNotificationManager>()) {
      manager = built->ref<game::MobileNotificationManager>();
    } else {
      platform::NodeRef node = world.instantiate(mobileNotificationManagerTemplate());
      manager = node.get()->getRef<game::MobileNotificationManager>();
    }
  }
  // Runs on every call, even when the manager was reused: the content node belongs to the scene
  // being built.
  world.instantiate(notificationContentTemplate(manager));
}

}  // namespace scenes

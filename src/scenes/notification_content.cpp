#include "scenes/notification_content.h"

#include "notifications/mobile_notification_manager.h"
#include "notifications/notification_content_data.h"
#include "platform/core/node.h"
#include "platform/core/world.h"

namespace scenes {

const std::vector<game::AbstractMobileNotification::NotificationDataJson>& reminderNotifications() {
  // A reminder promises only what the game does: levels are stars that change nothing in
  // battle, and nothing happens in the game while the player is away.
  static const std::vector<game::AbstractMobileNotification::NotificationDataJson> reminders = {
      {.title = "Your next battle is ready",
       .text = "The enemy tower is still standing. Come back and knock it down floor by floor!",
       .smallIcon = "icon_small",
       .largeIcon = "icon_large",
       .data = "reminder_battle"},
      {.title = "Stars for your cards",
       .text = "Coins you win buy card levels: each level is a gold star on the card in battle.",
       .smallIcon = "icon_small",
       .largeIcon = "icon_large",
       .data = "reminder_upgrade"},
      {.title = "Ready for a rematch?",
       .text = "Stack your boxes, pick your cards and bring the enemy tower down.",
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

// The game's one notification manager. It lives for the whole run (a copy that a later scene
// brings destroys itself). The game hands it a list of reminders, each with a delay; every
// time the app goes to the background it schedules the whole list, counted from that moment,
// and one second after the app comes back it cancels everything, so that reminders only
// fire while the player is away. Leaving again within that second ends the pending cancel. At start and on each return it also tells its listeners
// whether a tap on one of its notifications opened the app.
#pragma once

#include "platform/core/statics.h"
#include "notifications/abstract_mobile_notification.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class MobileNotificationManager : public platform::Component {
 public:
  using NotificationData = AbstractMobileNotification::NotificationData;

  // The registered manager, set at the creation step; empty once it is gone.
  static inline const platform::StaticRef<MobileNotificationManager, platform::StaticLife::Engine> Instance;
  // True once Init() has set up a back end.
  static inline const platform::StaticValue<bool> IsNotifiationManagerAvailable{false};
  // Raised with the intent data (with its "data:" prefix) of the notification that opened the app.
  static inline const platform::StaticEvent<std::string> onAppFromByNotification;

  platform::Ref<AbstractMobileNotification> _abstractMobileNotification;  // none until Init()
  // Scheduled at the next trip to the background; none until Init().
  std::optional<std::vector<NotificationData>> _notificationDataList;
  platform::RoutineHandle cr;  // the pending delayed cancel routine; null when none

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Sets up the back end once per run: adds it to this node, keeps the node across scene
  // loads, registers with the phone and checks the opening intent.
  void Init();
  void AddToNotificationList(const NotificationData& notificationData);
  void ClearList();
  // Schedules one notification now.
  void SetNotification(const NotificationData& notificationData);
  [[nodiscard]] bool IsInitialized() const;
  static void OnAppFromByNotification(const std::string& data);

  // The app went to the background (true) or came back (false).
  void OnApplicationPause(bool pause);

 private:
  platform::Routine CancelNotificationAllAndCheckThatAppOpenByNotification();
  platform::Routine CancelNotificationEnumerator();
  // The opening-intent check; a listener's failure is logged by the back end and stops here,
  // so that it cannot end the routine that must clear `cr`.
  void checkOpenedByNotification();
  [[nodiscard]] bool backEndInitialized() const;

  bool registered_ = false;   // this copy is the registered one
  platform::Connection background_;
  bool setUpBackEnd_ = false;  // this copy's Init() made IsNotifiationManagerAvailable true
};

}  // namespace game

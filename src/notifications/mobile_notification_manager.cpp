/*
 * Carries a list of reminders between the app's background changes and a notification back end.
 * Init() must run first: it adds the back end, creates the empty list and starts the routine that
 * registers and clears old notifications. From then on the lifecycle signal drives
 * OnApplicationPause, which either posts the list or starts a delayed cancel whose handle is kept
 * in `cr`. Both routines end in the opening-intent check.
 */
#include "notifications/mobile_notification_manager.h"

#include "notifications/android_mobile_notification.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"

#include <fmt/format.h>

namespace game {

namespace {
constexpr const char* kNotSupported = "MobileNotificationManager : not supported platform";
}  // namespace

void MobileNotificationManager::onCreate() {
  if (Instance.get() != nullptr && Instance.raw() != this) {
    // The destruction takes effect at the end of the frame, so onEnable still reaches this copy.
    // Returning with registered_ false keeps it from subscribing.
    world().destroy(node());
    return;
  }
  Instance = selfRef(this);
  registered_ = true;
}

void MobileNotificationManager::onEnable() {
  if (!registered_ || background_.connected()) return;
  background_ = engine().services().lifecycle.backgroundChanged.subscribe([this](bool pause) { OnApplicationPause(pause); });
}

void MobileNotificationManager::onDisable() {
  background_.disconnect();
}

void MobileNotificationManager::onDestroy() {
  // A copy that gave way to the registered manager must leave Instance alone when it goes.
  if (Instance.raw() == this) Instance.reset();
  // A manager made in a later engine (or after this one is gone) must be able to set up again.
  if (setUpBackEnd_) IsNotifiationManagerAvailable = false;
}

void MobileNotificationManager::Init() {
  if (IsNotifiationManagerAvailable) return;
  // An engine without a notification service is a platform without local notifications.
  if (engine().services().notifications) {
    _abstractMobileNotification = node().add<AndroidMobileNotification>().ref<AbstractMobileNotification>();
  }
  world().markPersistent(node());
  // Starts from an empty list, dropping entries left from before.
  _notificationDataList.emplace();
  if (_abstractMobileNotification) {
    startRoutine(CancelNotificationAllAndCheckThatAppOpenByNotification());
    IsNotifiationManagerAvailable = true;
    setUpBackEnd_ = true;
  }
}

// A back end that is absent counts as not initialised, so a caller may use the reference right
// after a true result.
bool MobileNotificationManager::backEndInitialized() const {
  const AbstractMobileNotification* backEnd = _abstractMobileNotification.get();
  return backEnd && backEnd->isInitialized;
}

platform::Routine MobileNotificationManager::CancelNotificationAllAndCheckThatAppOpenByNotification() {
  if (!_abstractMobileNotification) {
    engine().log().info(kNotSupported);
    co_return;
  }
  engine().log().info("RegisterNotification");
  _abstractMobileNotification->RegisterNotification();
  // Registration may finish later, so the cancel waits for it; when it is done at once, the wait
  // is skipped.
  if (!backEndInitialized()) co_await platform::WaitUntil{[this] { return backEndInitialized(); }};
  _abstractMobileNotification->CancelNotificationAll();
  engine().log().info("RegisterNotification done");
  checkOpenedByNotification();
}

void MobileNotificationManager::checkOpenedByNotification() {
  AbstractMobileNotification* backEnd = _abstractMobileNotification.get();
  if (!backEnd) return;
  try {
    backEnd->CheckThatAppOpenByNotification();
  } catch (...) {  // already in the log, from the back end
  }
}

void MobileNotificationManager::OnApplicationPause(bool pause) {
  if (pause && !cr.isNull()) {
    // A return's cancel that is still waiting must not fire while the player is away again:
    // it would take the reminders of this departure with it.
    stopRoutine(cr);
    cr = {};
  }
  const AbstractMobileNotification* backEnd = _abstractMobileNotification.get();
  if (!backEnd || !backEnd->isInitialized || !backEnd->isPermissionGranted || !IsNotifiationManagerAvailable) return;
  if (pause) {
    // Works on a copy, and a list not yet created counts as empty. The stored list stays, so the
    // next departure posts it again.
    const std::vector<NotificationData> list = _notificationDataList.value_or(std::vector<NotificationData>{});
    engine().log().info(fmt::format("SetNotification : {}", list.size()));
    for (const NotificationData& entry : list) SetNotification(entry);
    return;
  }
  // A repeated return shares the pending cancel: with returns at 10.0 s and 10.3 s, the second
  // finds the routine running and one cancel comes at 11.0 s. A handle whose routine has ended
  // does not block a new one.
  if (cr.isNull() || !isRoutineRunning(cr)) cr = startRoutine(CancelNotificationEnumerator());
}

platform::Routine MobileNotificationManager::CancelNotificationEnumerator() {
  co_await platform::WaitSeconds{1.0f};
  engine().log().info("CancelNotificationAll");
  // Tested after the wait, because the back end may have gone during that second.
  if (backEndInitialized()) {
    _abstractMobileNotification->CancelNotificationAll();
    checkOpenedByNotification();
  }
  cr = {};
}

void MobileNotificationManager::AddToNotificationList(const NotificationData& notificationData) {
  if (!_abstractMobileNotification) {
    engine().log().info(kNotSupported);
    return;
  }
  if (!_notificationDataList) _notificationDataList.emplace();
  _notificationDataList->push_back(notificationData);
}

// Affects later departures only; notifications already handed to the back end stay scheduled.
void MobileNotificationManager::ClearList() {
  if (_notificationDataList) _notificationDataList->clear();
}

void MobileNotificationManager::SetNotification(const NotificationData& notificationData) {
  AbstractMobileNotification* backEnd = _abstractMobileNotification.get();
  if (!backEnd) {
    engine().log().info(kNotSupported);
    return;
  }
  backEnd->SetNotification(notificationData);
}

bool MobileNotificationManager::IsInitialized() const { return backEndInitialized(); }

void MobileNotificationManager::OnAppFromByNotification(const std::string& data) {
  // Being static, this can run with no current engine; then only the log line is skipped and
  // listeners are still told.
  if (platform::Engine* e = platform::Engine::current()) e->log().info("OnAppFromByNotification : " + data);
  if (onAppFromByNotification.subscriberCount() > 0) onAppFromByNotification.raise(data);
}

}  // namespace game

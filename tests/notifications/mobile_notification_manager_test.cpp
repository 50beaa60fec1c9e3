// The notification manager over the recording notification service: start-up, posting the list
// on each trip to the background, cancelling one second after each return, the opening intent,
// and a platform without notifications.
#include "notifications/mobile_notification_manager.h"

#include "game_fixture.h"
#include "notifications/android_mobile_notification.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "scenes/notification_content.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

using NotificationData = MobileNotificationManager::NotificationData;
using platform::NotificationStatus;

// The name runs through title, text and data, so a test can tell which entry was posted: "A" gives
// "A title", "A text" and, once sent, the intent "data:A".
NotificationData reminder(const std::string& name, int seconds) {
  return {.title = name + " title",
          .text = name + " text",
          .smallIcon = "small",
          .largeIcon = "large",
          .data = name,
          .timeSpan = std::chrono::seconds(seconds)};
}

// Tests drive the manager through the engine's lifecycle and read the outcome from the recording
// service and the log.
class MobileNotificationManagerTest : public testing::GameFixture {
 protected:
  platform::RecordingNotifications& service() { return *engine().services().recordingNotifications; }
  platform::AppLifecycle& lifecycle() { return engine().services().lifecycle; }

  // A manager on its own node, started, with `list` to post.
  MobileNotificationManager& startManager(const std::vector<NotificationData>& list = {}) {
    platform::NodeRef node = world().instantiate(scenes::mobileNotificationManagerTemplate());
    auto* manager = node.get()->get<MobileNotificationManager>();
    // Init() is called directly, so the manager is set up and its list filled before a single
    // frame has run.
    manager->Init();
    for (const auto& entry : list) manager->AddToNotificationList(entry);
    return *manager;
  }
  // The manager reacts within this call: tests count the scheduled reminders right after it, with
  // no frame in between.
  void goAway() { lifecycle().setInBackground(true); }
  void comeBack() { lifecycle().setInBackground(false); }
  int scheduled() { return static_cast<int>(service().pending().size()); }
};

TEST_F(MobileNotificationManagerTest, StartUpRegistersTheChannelAndClearsWhatAnEarlierRunLeft) {
  // Leaves the service as an earlier run would, with a channel and one pending notification. The
  // zero count after start-up then means it was cleared, not that nothing was ever there.
  service().registerChannel({.id = AndroidMobileNotification::ChannelID});
  service().send({.title = "left over"}, AndroidMobileNotification::ChannelID);

  MobileNotificationManager& manager = startManager();

  EXPECT_TRUE(MobileNotificationManager::IsNotifiationManagerAvailable);
  EXPECT_TRUE(manager.IsInitialized());
  // The channel left above had only an id, so the name, description and importance checked here
  // must come from the manager's own registration.
  const platform::NotificationChannel& channel = service().channels().at("channel_id_001");
  EXPECT_EQ(channel.name, "Default Channel");
  EXPECT_EQ(channel.description, "Generic notifications");
  EXPECT_EQ(channel.importance, 3);
  EXPECT_EQ(scheduled(), 0);
  std::vector<std::string> lines;
  for (const auto& line : log().captured()) lines.push_back(line.text);
  // The whole log is compared, so the clearing at start-up must not log "CancelNotificationAll".
  // The other tests depend on that when they count this line to count the cancels after returns.
  EXPECT_EQ(lines, (std::vector<std::string>{"RegisterNotification", "RegisterNotification done"}));

  // Set up once per run: a second Init() registers nothing again.
  manager.Init();
  EXPECT_EQ(loggedCount("RegisterNotification done"), 1);
}

TEST_F(MobileNotificationManagerTest, EachDepartureSchedulesTheWholeListCountedFromThatDeparture) {
  startManager({reminder("A", 60), reminder("B", 7200)});

  for (int trip = 0; trip < 2; ++trip) {
    // The clock may move on a second during the departure, so the fire time is held between two
    // readings. With 1000 before and 1001 after, the 60 s reminder may fire at 1060 or 1061.
    const int64_t before = platform::localTimeNow().epochSeconds;
    goAway();
    const int64_t after = platform::localTimeNow().epochSeconds;
    ASSERT_EQ(scheduled(), 2) << "trip " << trip;
    // The checks below need the ids in posting order: ids[0] is A with 60 s, ids[1] is B with 7200
    // s.
    const std::vector<int> ids = service().pending();
    const int delays[] = {60, 7200};
    for (int i = 0; i < 2; ++i) {
      const auto& sent = service().sent().at(ids[i]);
      EXPECT_EQ(sent.channelId, "channel_id_001");
      EXPECT_EQ(sent.notification.title, i == 0 ? "A title" : "B title");
      EXPECT_EQ(sent.notification.intentData, i == 0 ? "data:A" : "data:B");
      EXPECT_EQ(sent.notification.style, platform::NotificationStyle::BigText);
      EXPECT_GE(sent.notification.fireTimeEpochSeconds, before + delays[i]);
      EXPECT_LE(sent.notification.fireTimeEpochSeconds, after + delays[i]);
    }
    comeBack();
    // 0.95 s and then 0.1 s more put one check on each side of the one-second delay, at 0.95 s and
    // 1.05 s after the return.
    runFor(0.95);
    EXPECT_EQ(scheduled(), 2) << "cancelled before the second was up";
    runFor(0.1);
    EXPECT_EQ(scheduled(), 0);
  }
  EXPECT_EQ(loggedCount("SetNotification : 2"), 2);
  EXPECT_EQ(loggedCount("CancelNotificationAll"), 2);
}

TEST_F(MobileNotificationManagerTest, ALeaveWithinASecondOfAReturnEndsItsPendingCancel) {
  MobileNotificationManager& manager = startManager({reminder("A", 60), reminder("B", 120)});
  // Away, back 0.2 s later, away again 0.3 s after that and staying away: the cancel that the
  // return set off must not fire while the player is away.
  goAway();
  runFor(0.2);
  comeBack();
  // The handle is set while a cancel is waiting and null otherwise, which is how the tests see
  // whether one is pending.
  ASSERT_FALSE(manager.cr.isNull());
  runFor(0.3);
  goAway();
  EXPECT_TRUE(manager.cr.isNull()) << "the leave ends the pending cancel";
  EXPECT_EQ(scheduled(), 4) << "the first trip's reminders are still there until a cancel runs";
  // Counted from the first departure, the return came at 0.2 s and its cancel would have run at
  // 1.2 s. The second departure was at 0.5 s, and this wait goes on to 3.5 s, well past that
  // moment.
  runFor(3);
  EXPECT_EQ(loggedCount("CancelNotificationAll"), 0);
  EXPECT_EQ(scheduled(), 4) << "reminders scheduled while the player is away stay scheduled";

  // The next return cancels a second after it, as any return does, and once it has run the
  // return after that starts a new one.
  comeBack();
  runFor(0.95);
  EXPECT_EQ(scheduled(), 4);
  runFor(0.1);
  EXPECT_EQ(scheduled(), 0);
  EXPECT_TRUE(manager.cr.isNull());
  goAway();
  comeBack();
  runFor(1.05);
  // One cancel for each of the last two returns; the first return's cancel was ended before it
  // ran.
  EXPECT_EQ(loggedCount("CancelNotificationAll"), 2);
}

TEST_F(MobileNotificationManagerTest, TwoReturnsInARowStartOneCancelRoutine) {
  MobileNotificationManager& manager = startManager({reminder("A", 60)});
  goAway();
  comeBack();
  const platform::RoutineHandle first = manager.cr;
  runFor(0.4);
  // The window may report coming back twice (focus, then shown): one cancel, a second after
  // the first report.
  manager.OnApplicationPause(false);
  EXPECT_EQ(manager.cr, first);
  // This reaches 1.05 s after the first report. Had the second report restarted the wait at 0.4 s,
  // the cancel would be due at 1.4 s and the count would still be 0.
  runFor(0.65);
  EXPECT_EQ(loggedCount("CancelNotificationAll"), 1);
  EXPECT_EQ(scheduled(), 0);
  // Long enough for a second routine to show itself, had the repeated report started one.
  runFor(2);
  EXPECT_EQ(loggedCount("CancelNotificationAll"), 1);
}

TEST_F(MobileNotificationManagerTest, AnEmptyListLogsZeroAndSchedulesNothing) {
  startManager();
  goAway();
  EXPECT_TRUE(logged("SetNotification : 0"));
  EXPECT_EQ(static_cast<int>(service().sent().size()), 0);
}

TEST_F(MobileNotificationManagerTest, ClearListEmptiesWhatTheNextDeparturePosts) {
  MobileNotificationManager& manager = startManager({reminder("A", 60), reminder("B", 60)});
  // Adding to the list posts nothing by itself, so A and B leave no trace in the service and C is
  // the only entry ever sent.
  manager.ClearList();
  manager.AddToNotificationList(reminder("C", 60));
  goAway();
  EXPECT_TRUE(logged("SetNotification : 1"));
  ASSERT_EQ(scheduled(), 1);
  EXPECT_EQ(service().sent().begin()->second.notification.title, "C title");
}

TEST_F(MobileNotificationManagerTest, OpeningIntentIsReportedAtStartAndAtEachReturnWhileThePlatformKeepsIt) {
  service().setOpenedIntent("data:reminder_battle");
  std::vector<std::string> heard;
  // The event belongs to the class, not to one manager, so the listener can be in place before the
  // manager exists. It has to be, or it would miss the report made at start-up.
  const platform::Connection listening =
      MobileNotificationManager::onAppFromByNotification.subscribe([&](const std::string& d) { heard.push_back(d); });

  startManager();
  ASSERT_EQ(heard, std::vector<std::string>{"data:reminder_battle"});
  EXPECT_TRUE(logged("OnAppFromByNotification : data:reminder_battle"));

  goAway();
  comeBack();
  runFor(1.05);
  // One report from start-up and one from the return.
  EXPECT_EQ(heard.size(), 2u);

  service().setOpenedIntent("");  // an empty intent is no notification
  goAway();
  comeBack();
  runFor(1.05);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(MobileNotificationManagerTest, AListenerThatFailsIsLoggedAndLaterReturnsStillCancel) {
  service().setOpenedIntent("data:x");
  int calls = 0;
  const platform::Connection listening = MobileNotificationManager::onAppFromByNotification.subscribe([&](const std::string&) {
    ++calls;
    throw std::runtime_error("listener broke");
  });
  MobileNotificationManager& manager = startManager({reminder("A", 60)});
  // The exception is caught and logged during start-up; if it escaped, startManager() would throw
  // and end the test here.
  EXPECT_TRUE(logged("listener broke"));

  for (int trip = 0; trip < 2; ++trip) {
    goAway();
    comeBack();
    runFor(1.05);
    EXPECT_EQ(scheduled(), 0) << "trip " << trip;
    // A handle left set after the listener threw would look like a cancel still waiting, and a
    // return does not start another while one waits.
    EXPECT_TRUE(manager.cr.isNull());
  }
  // One call at start-up and one for each of the two returns: a listener that throws stays
  // subscribed.
  EXPECT_EQ(calls, 3);
}

TEST_F(MobileNotificationManagerTest, AReceivedNotificationIsLoggedWithItsFields) {
  startManager({reminder("A", 60)});
  goAway();
  const int id = service().pending().front();
  // Delivery is asked for at exactly the fire time, which already counts as due, so the test need
  // not wait out the 60 s.
  service().deliverDue(service().sent().at(id).notification.fireTimeEpochSeconds);
  EXPECT_TRUE(logged("Notification received : " + std::to_string(id) +
                     "\n\n Notification received: \n .Title: A title\n .Body: A text\n .Channel: channel_id_001"));
}

TEST_F(MobileNotificationManagerTest, CancellingOneRemovesItsIdAndAnUnknownIdIsAnError) {
  startManager({reminder("A", 60), reminder("B", 60)});
  goAway();
  auto* backEnd = world().findComponent<AndroidMobileNotification>();
  ASSERT_NE(backEnd, nullptr);
  ASSERT_EQ(backEnd->notificationsIds.size(), 2u);
  const int first = backEnd->notificationsIds[0];
  backEnd->CancelNotification(first);
  // The back end keeps its own list of ids beside the service's. Both must lose the same one, so
  // what is left here is compared with what the service still has pending.
  EXPECT_EQ(backEnd->notificationsIds, std::vector<int32_t>{service().pending().front()});
  EXPECT_EQ(service().status(first), NotificationStatus::Unknown);
  EXPECT_FALSE(log().contains("could not be cancelled", platform::LogLevel::Error));

  // The id is gone from the service by now, so the same call that succeeded a moment ago must log
  // an error.
  backEnd->CancelNotification(first);
  EXPECT_TRUE(log().contains("CancelNotification : notification " + std::to_string(first) + " could not be cancelled",
                             platform::LogLevel::Error));
  backEnd->CancelNotificationAll();
  EXPECT_TRUE(backEnd->notificationsIds.empty());
}

TEST_F(MobileNotificationManagerTest, WithoutANotificationServiceNothingNeedsOneAndPausingDoesNothing) {
  engine().services().notifications.reset();
  // From here on service() and scheduled() must not be used in this test, as both go through this
  // pointer. That is why the checks below read only the log and the manager's flags.
  engine().services().recordingNotifications = nullptr;
  MobileNotificationManager& manager = startManager();
  EXPECT_FALSE(MobileNotificationManager::IsNotifiationManagerAvailable);
  EXPECT_FALSE(manager.IsInitialized());

  manager.AddToNotificationList(reminder("A", 60));
  manager.SetNotification(reminder("A", 60));
  // One line each from the two calls above. The manager was started with an empty list because
  // each entry added there would have logged this line too.
  EXPECT_EQ(loggedCount("MobileNotificationManager : not supported platform"), 2);
  goAway();
  comeBack();
  runFor(1.05);
  EXPECT_FALSE(logged("SetNotification : "));
  EXPECT_FALSE(logged("CancelNotificationAll"));
}

TEST_F(MobileNotificationManagerTest, ASecondManagerDestroysItselfAndTheFirstOutlivesSceneLoads) {
  MobileNotificationManager& first = startManager({reminder("A", 60)});
  // Not made with startManager(), which would call Init() on it and return a reference to a
  // manager that is about to go. A NodeRef can still be asked whether its node is alive
  // afterwards.
  platform::NodeRef second = world().instantiate(scenes::mobileNotificationManagerTemplate());
  runFor(0.05);
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(MobileNotificationManager::Instance.get(), &first);

  loadHome();
  runFor(0.05);
  // The same address together with a single manager in the world shows that the first one was kept
  // through the load, not replaced by a new one.
  EXPECT_EQ(MobileNotificationManager::Instance.get(), &first);
  EXPECT_EQ(world().findComponents<MobileNotificationManager>().size(), 1u);
  // Still listening after the load.
  goAway();
  EXPECT_GT(scheduled(), 0);
}

}  // namespace
}  // namespace game

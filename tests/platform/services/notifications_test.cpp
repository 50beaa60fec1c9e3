/*
 * Tests the recording notification service, whose clock is the time passed to deliverDue. A test
 * sends notifications with a fire time, calls deliverDue with chosen moments and compares what the
 * received handler collected. The fixture registers the one channel and installs that handler, and
 * both are needed before anything can arrive. The cases cover delivery order, cancelling, also
 * from inside the handler, repetition and unknown channels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/notifications.h"

namespace platform {
namespace {

class RecordingNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    service_.registerChannel({.id = "channel_id_001", .name = "Default Channel", .description = "Generic notifications"});
    service_.setReceivedHandler([this](const Notification& n) { received_.push_back(n); });
  }
  // Returns the id given by the service. The intent data is built from the title, so a mix-up
  // between two notifications shows in it.
  int sendAt(int64_t time, const std::string& title, std::optional<int64_t> repeat = std::nullopt) {
    return service_.send(
        {.title = title, .text = "body", .intentData = "data:" + title, .fireTimeEpochSeconds = time,
         .repeatIntervalSeconds = repeat},
        "channel_id_001");
  }
  // Titles in the order the handler received them, which is what the ordering checks compare.
  std::vector<std::string> receivedTitles() const {
    std::vector<std::string> titles;
    for (const auto& n : received_) titles.push_back(n.title);
    return titles;
  }

  RecordingNotifications service_;
  std::vector<Notification> received_;
};

TEST_F(RecordingNotificationsTest, DeliversEachNotificationWhenItsTimeComesEarliestFirst) {
  const int late = sendAt(1'000 + 21'600, "late");
  const int early = sendAt(1'000, "early");
  // Ids count up from 1 in the order of sending, whatever the fire times are.
  EXPECT_EQ(late, 1);
  EXPECT_EQ(early, 2);
  EXPECT_EQ(service_.status(late), NotificationStatus::Scheduled);

  EXPECT_EQ(service_.deliverDue(999), 0);
  EXPECT_TRUE(received_.empty());

  // A notification is due once its fire time equals the given time; at 999, a second earlier, it
  // was not.
  EXPECT_EQ(service_.deliverDue(1'000), 1);
  EXPECT_EQ(service_.status(early), NotificationStatus::Delivered);
  EXPECT_EQ(service_.status(late), NotificationStatus::Scheduled);
  ASSERT_EQ(received_.size(), 1u);
  EXPECT_EQ(received_[0].id, early);
  EXPECT_EQ(received_[0].channelId, "channel_id_001");
  EXPECT_EQ(received_[0].intentData, "data:early");

  // A delivered notification is not delivered again.
  EXPECT_EQ(service_.deliverDue(100'000), 1);
  EXPECT_EQ(receivedTitles(), (std::vector<std::string>{"early", "late"}));

  // Several due at once arrive in time order, not id order.
  sendAt(200'002, "c");
  sendAt(200'000, "a");
  sendAt(200'001, "b");
  // Drops "early" and "late", so the next comparison sees only the three new ones.
  received_.clear();
  EXPECT_EQ(service_.deliverDue(300'000), 3);
  EXPECT_EQ(receivedTitles(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RecordingNotificationsTest, CancelledNotificationsNeverArriveAndTheirIdsAreNotReused) {
  const int a = sendAt(100, "a");
  const int b = sendAt(200, "b");
  const int c = sendAt(300, "c");

  EXPECT_TRUE(service_.cancel(b));
  // Cancelling a second time finds nothing and returns false, the same as for 42, an id that was
  // not given out.
  EXPECT_FALSE(service_.cancel(b));
  EXPECT_FALSE(service_.cancel(42));
  EXPECT_EQ(service_.status(b), NotificationStatus::Unknown);
  EXPECT_EQ(service_.pending(), (std::vector<int>{a, c}));

  EXPECT_EQ(service_.deliverDue(1'000), 2);
  EXPECT_EQ(receivedTitles(), (std::vector<std::string>{"a", "c"}));

  const int d = sendAt(2'000, "d");
  // Three ids were used before, and the cancelled 2 is not filled again, so the next one is 4.
  EXPECT_EQ(d, 4);
  service_.cancelAll();
  // cancelAll also forgets what was already delivered: "a" goes from Delivered to Unknown.
  EXPECT_EQ(service_.status(a), NotificationStatus::Unknown);
  EXPECT_EQ(service_.status(d), NotificationStatus::Unknown);
  EXPECT_EQ(service_.deliverDue(10'000), 0);
}

TEST_F(RecordingNotificationsTest, HandlerMayCancelWhatIsAboutToBeDelivered) {
  sendAt(100, "first");
  sendAt(200, "second");
  // Takes the place of the fixture's handler, so it has to record the notification itself.
  service_.setReceivedHandler([this](const Notification& n) {
    received_.push_back(n);
    service_.cancelAll();  // reads `n` after this: it must not dangle
    EXPECT_EQ(n.title, "first");
  });
  // Both were due at 1000. The first handler call removes the second one, so deliverDue must
  // notice changes made while it is delivering and count only 1.
  EXPECT_EQ(service_.deliverDue(1'000), 1);
  EXPECT_EQ(receivedTitles(), (std::vector<std::string>{"first"}));
}

TEST_F(RecordingNotificationsTest, RepeatingReminderComesOncePerDueCallAndKeepsItsRhythm) {
  const int id = sendAt(100, "reminder", 50);
  EXPECT_EQ(service_.deliverDue(100), 1);
  // After the delivery at 100 the next slot is 150, so 149 is still too early.
  EXPECT_EQ(service_.deliverDue(149), 0);
  // Away for several intervals: shown once, next at the first slot after now.
  EXPECT_EQ(service_.deliverDue(260), 1);
  // By 260 the slots 150, 200 and 250 have passed. They give one delivery together, and the next
  // time is 300, on the original rhythm, not 310, which would be counted from the call.
  EXPECT_EQ(service_.sent().at(id).notification.fireTimeEpochSeconds, 300);
  EXPECT_EQ(service_.sent().at(id).deliveries, 2);
  EXPECT_EQ(service_.pending(), (std::vector<int>{id}));
}

TEST_F(RecordingNotificationsTest, NotificationOnAnUnregisteredChannelIsDropped) {
  // send() still returns an id, but the service keeps no record of it, hence the Unknown status.
  const int id = service_.send({.title = "lost", .fireTimeEpochSeconds = 1}, "no_such_channel");
  EXPECT_EQ(service_.status(id), NotificationStatus::Unknown);
  EXPECT_EQ(service_.deliverDue(100), 0);
  EXPECT_TRUE(received_.empty());
}

}  // namespace
}  // namespace platform

// The phone's local notification service: channels, notifications posted at a set time, their
// status, cancelling, and the notification whose tap opened the app.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct NotificationChannel {
  std::string id{};
  std::string name{};
  std::string description{};
  int importance = 3;  // the phone's scale: 2 low, 3 default, 4 high
};

// How the phone lays the notification out: one line of text, or the whole text expanded.
enum class NotificationStyle { Default, BigText };

struct Notification {
  std::string title{};
  std::string text{};
  std::string smallIcon{};
  std::string largeIcon{};
  std::string intentData{};  // comes back as the opening intent when the player taps it
  int64_t fireTimeEpochSeconds = 0;
  std::optional<int64_t> repeatIntervalSeconds{};
  NotificationStyle style = NotificationStyle::Default;
  // Filled in by the service on notifications that it hands back (the received handler);
  // ignored by send().
  int id = 0;
  std::string channelId{};
};

enum class NotificationStatus { Unknown, Scheduled, Delivered, Unavailable };

// "Unknown", "Scheduled", "Delivered", "Unavailable".
std::string_view notificationStatusName(NotificationStatus status);

class Notifications {
 public:
  using ReceivedHandler = std::function<void(const Notification&)>;

  virtual ~Notifications() = default;
  // Registering an id again replaces the channel.
  virtual void registerChannel(const NotificationChannel& channel) = 0;
  // Schedules `notification` on a registered channel; returns its id.
  virtual int send(const Notification& notification, const std::string& channelId) = 0;
  // Unknown for an id that was never sent or has been cancelled.
  [[nodiscard]] virtual NotificationStatus status(int id) const = 0;
  // Withdraws one notification, scheduled or shown. False when the id is not known.
  virtual bool cancel(int id) = 0;
  virtual void cancelAll() = 0;
  // The intent data of the notification whose tap opened the app, if any.
  [[nodiscard]] virtual std::optional<std::string> lastIntentData() const = 0;
  // Called for each notification that arrives while the app runs; an empty handler
  // unsubscribes. Setting a handler replaces the previous one.
  virtual void setReceivedHandler(ReceivedHandler handler) = 0;
};

// Headless back end. Notifications stay Scheduled until deliverDue() is called with a time at
// or past theirs. Ids count 1, 2, 3... up to the largest int; after that each send takes the
// lowest id that no notification holds, so an id is never negative nor held twice.
class RecordingNotifications final : public Notifications {
 public:
  struct Sent {
    int id = 0;
    std::string channelId{};
    Notification notification{};
    NotificationStatus status = NotificationStatus::Scheduled;
    int deliveries = 0;
  };

  void registerChannel(const NotificationChannel& channel) override;
  // A notification sent on an unregistered channel gets an id but is dropped, as the phone
  // does: its status reads Unknown.
  int send(const Notification& notification, const std::string& channelId) override;
  [[nodiscard]] NotificationStatus status(int id) const override;
  bool cancel(int id) override;
  void cancelAll() override;
  [[nodiscard]] std::optional<std::string> lastIntentData() const override { return openedIntent_; }
  void setReceivedHandler(ReceivedHandler handler) override { handler_ = std::move(handler); }

  // Delivers every notification due at `nowEpochSeconds`, earliest first, calling the received
  // handler for each. A repeating one moves on to its next time after `now` and stays
  // pending. The handler may send or cancel. Returns how many were delivered.
  int deliverDue(int64_t nowEpochSeconds);

  // As if the app had been opened by tapping a notification with this intent data.
  void setOpenedIntent(std::optional<std::string> intentData) { openedIntent_ = std::move(intentData); }

  [[nodiscard]] const std::map<std::string, NotificationChannel>& channels() const { return channels_; }
  // Every notification sent and not cancelled, by id.
  [[nodiscard]] const std::map<int, Sent>& sent() const { return sent_; }
  // Ids still waiting to fire (Scheduled, or Delivered and repeating).
  [[nodiscard]] std::vector<int> pending() const;
  // Where the id counter stands: the next send() hands out this id, or, once it stands at the
  // largest int, the lowest free one.
  [[nodiscard]] int nextId() const { return nextId_; }
  // The lowest positive id that no entry of `sent` holds.
  [[nodiscard]] static int lowestFreeId(const std::map<int, Sent>& sent);
  // Puts back a state saved earlier (a back end that keeps its notifications across runs).
  // `nextId` is raised past every restored id (ids must be positive), so ids are not reused
  // before the counter runs out.
  void restore(std::map<std::string, NotificationChannel> channels, std::map<int, Sent> sent, int nextId);

 private:
  std::map<std::string, NotificationChannel> channels_;
  std::map<int, Sent> sent_;
  int nextId_ = 1;
  std::optional<std::string> openedIntent_;
  ReceivedHandler handler_;
};

}  // namespace platform

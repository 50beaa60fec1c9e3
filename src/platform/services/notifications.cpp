#include "platform/services/notifications.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace platform {

std::string_view notificationStatusName(NotificationStatus status) {
  switch (status) {
    case NotificationStatus::Unknown: return "Unknown";
    case NotificationStatus::Scheduled: return "Scheduled";
    case NotificationStatus::Delivered: return "Delivered";
    case NotificationStatus::Unavailable: return "Unavailable";
  }
  return "Unknown";
}

namespace {

// A missing, zero or negative interval means one showing. This also keeps zero out of the division
// in deliverDue().
bool repeats(const Notification& n) { return n.repeatIntervalSeconds && *n.repeatIntervalSeconds > 0; }

// A repeating entry reads Delivered after its first showing, so status alone would lose it.
bool isWaiting(const RecordingNotifications::Sent& s) {
  return s.status == NotificationStatus::Scheduled || repeats(s.notification);
}

}  // namespace

void RecordingNotifications::registerChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }

int RecordingNotifications::lowestFreeId(const std::map<int, Sent>& sent) {
  int id = 1;
  for (const auto& [held, entry] : sent) {  // in order of id
    if (held > id) break;
    if (held == id) ++id;
  }
  return id;
}

int RecordingNotifications::send(const Notification& notification, const std::string& channelId) {
  // The counter stops at the top rather than wrap to negative ids, which no file takes back.
  const int id = nextId_ < std::numeric_limits<int>::max() ? nextId_++ : lowestFreeId(sent_);
  if (!channels_.contains(channelId)) return id;
  Sent entry{.id = id, .channelId = channelId, .notification = notification};
  entry.notification.id = id;
  entry.notification.channelId = channelId;
  sent_.emplace(id, std::move(entry));
  return id;
}

void RecordingNotifications::restore(std::map<std::string, NotificationChannel> channels, std::map<int, Sent> sent,
                                     int nextId) {
  channels_ = std::move(channels);
  sent_ = std::move(sent);
  nextId_ = std::max(nextId, 1);
  if (!sent_.empty()) {
    const int highest = sent_.rbegin()->first;
    nextId_ = highest == std::numeric_limits<int>::max() ? highest : std::max(nextId_, highest + 1);
  }
}

NotificationStatus RecordingNotifications::status(int id) const {
  auto it = sent_.find(id);
  return it == sent_.end() ? NotificationStatus::Unknown : it->second.status;
}

bool RecordingNotifications::cancel(int id) { return sent_.erase(id) > 0; }

// nextId_ stays, so old ids are not handed out again.
void RecordingNotifications::cancelAll() { sent_.clear(); }

std::vector<int> RecordingNotifications::pending() const {
  std::vector<int> ids;
  for (const auto& [id, s] : sent_) {
    if (isWaiting(s)) ids.push_back(id);
  }
  return ids;
}

int RecordingNotifications::deliverDue(int64_t nowEpochSeconds) {
  std::vector<std::pair<int64_t, int>> due;  // (fire time, id)
  for (const auto& [id, s] : sent_) {
    if (isWaiting(s) && s.notification.fireTimeEpochSeconds <= nowEpochSeconds) {
      due.emplace_back(s.notification.fireTimeEpochSeconds, id);
    }
  }
  std::sort(due.begin(), due.end());

  int delivered = 0;
  for (const auto& [fireTime, id] : due) {
    // The handler of an earlier delivery may have cancelled this one.
    auto it = sent_.find(id);
    if (it == sent_.end()) continue;
    Sent& s = it->second;
    s.status = NotificationStatus::Delivered;
    if (s.deliveries < std::numeric_limits<int>::max()) ++s.deliveries;
    ++delivered;
    // The handler gets a copy: it may cancel the entry that it is reading about.
    Notification shown = s.notification;
    if (repeats(s.notification)) {
      // A phone that was off for a day shows a repeating reminder once, not once per interval.
      const int64_t interval = *s.notification.repeatIntervalSeconds;
      const int64_t missed = (nowEpochSeconds - s.notification.fireTimeEpochSeconds) / interval + 1;
      s.notification.fireTimeEpochSeconds += missed * interval;
    }
    if (handler_) handler_(shown);
  }
  return delivered;
}

}  // namespace platform

// The desktop's notification service: the same behaviour as the recording back end, with every
// channel and every notification not yet cancelled kept in one JSON file, so that what one run
// scheduled is still known (and cancelled) in the next.
//
// Changes are written by flush() (also called by deliverDue() and the destructor), so that the
// 45 reminders of one departure cost one write: "<file>.tmp" is written, forced to disk and
// renamed over the file, so the file holds either the old or the new state, never a mix. A file that cannot be read as ours logs one warning, is moved aside to
// "<file>.corrupt-<n>" and the service starts empty. The opening intent belongs to one run and
// is not kept.
//
// File format:
//   {"version": 1, "nextId": 7,
//    "channels": [{"id": "...", "name": "...", "description": "...", "importance": 3}],
//    "notifications": [{"id": 1, "channelId": "...", "title": "...", "text": "...",
//       "smallIcon": "...", "largeIcon": "...", "intentData": "...", "fireTime": 1767000000,
//       "repeatInterval": 0, "bigText": true, "status": "Scheduled", "deliveries": 0}]}
// fireTime is in seconds since the epoch; a repeatInterval of 0 means no repeat.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/core/log.h"
#include "platform/services/notifications.h"

namespace platform {

class FileNotifications final : public Notifications {
 public:
  // Reads `file` at once; a missing file gives an empty service. `log` must outlive this.
  FileNotifications(std::filesystem::path file, Log& log);
  // Writes what has not been written yet.
  ~FileNotifications() override;
  FileNotifications(const FileNotifications&) = delete;
  FileNotifications& operator=(const FileNotifications&) = delete;

  void registerChannel(const NotificationChannel& channel) override;
  int send(const Notification& notification, const std::string& channelId) override;
  [[nodiscard]] NotificationStatus status(int id) const override { return state_.status(id); }
  bool cancel(int id) override;
  void cancelAll() override;
  [[nodiscard]] std::optional<std::string> lastIntentData() const override { return state_.lastIntentData(); }
  void setReceivedHandler(ReceivedHandler handler) override { received_ = std::move(handler); }

  // Shows every notification due at `nowEpochSeconds` (what the phone does on its own): each
  // goes to the presenter, then to the received handler; then flushes. Returns how many
  // were shown. Cheap when nothing is due and nothing changed: call it every frame.
  int deliverDue(int64_t nowEpochSeconds);
  // Writes the file if anything changed since the last write. Logs an error (once, until a
  // write works again) and returns false on failure.
  bool flush();
  // What shows a due notification to the player (the window); empty: nothing is shown.
  void setPresenter(std::function<void(const Notification&)> presenter) { presenter_ = std::move(presenter); }
  // As if the app had been opened by tapping a notification with this intent data.
  void setOpenedIntent(std::optional<std::string> intentData) { state_.setOpenedIntent(std::move(intentData)); }

  [[nodiscard]] const RecordingNotifications& state() const { return state_; }
  [[nodiscard]] const std::filesystem::path& file() const { return file_; }

 private:
  void load();
  void setAside(const std::string& reason);
  void changed() { dirty_ = true; }
  void show(const Notification& notification);

  std::filesystem::path file_;
  Log& log_;
  RecordingNotifications state_;
  std::function<void(const Notification&)> presenter_;
  ReceivedHandler received_;
  // False when a damaged file could not be moved aside: saving would destroy it.
  bool mayReplaceFile_ = true;
  bool saveFailing_ = false;  // one error line per run of failures, not one per change
  bool dirty_ = false;
};

}  // namespace platform

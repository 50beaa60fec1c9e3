// The desktop's notification service: the same behaviour as the recording back end, with every
// channel and every notification not yet cancelled kept in one JSON file, so that what one run
// scheduled is still known (and cancelled) in the next.
//
// Changes are written by flush() (also called by deliverDue() and the destructor), so that the
// 45 reminders of one departure cost one write. The file keeps the key-value store's rules
// (platform/services/durable_file.h, file_key_value_store.h):
// - a save writes "<file>.tmp-<pid>", forces it to disk and renames it over the file, so the
//   file holds either the old or the new state, never a mix;
// - only the game that holds the store's lock (Access::Writer) writes the file or clears the
//   unfinished saves left beside it; a second game on the same store reads it and keeps its
//   changes in memory;
// - only a regular file (or a link to one, whose target is then the file) is read, moved aside
//   or replaced; anything else at the path is left alone with one line, and not saved over;
// - a file that cannot be read as ours logs one warning, is moved aside to "<file>.corrupt-<n>"
//   and the service starts empty; a file that cannot be read at all is kept as it is;
// - ids out of range, or repeated, are given new ones rather than costing every reminder;
// - outside text in a log line is quoted, cut and escaped (platform/core/log_text.h).
// The opening intent belongs to one run and is not kept.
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
  // Writer: this run holds the store's lock, and saves. Reader: another game does; this one
  // reads the file and never writes, moves or removes anything.
  enum class Access { Writer, Reader };

  // Reads `file` at once; a missing file gives an empty service. `log` must outlive this.
  FileNotifications(std::filesystem::path file, Log& log, Access access = Access::Writer);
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
  // write works again) and returns false on failure; a Reader writes nothing and returns true.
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
  [[nodiscard]] std::string name() const;
  void changed() { dirty_ = true; }
  void show(const Notification& notification);

  std::filesystem::path file_;
  Log& log_;
  Access access_;
  RecordingNotifications state_;
  std::function<void(const Notification&)> presenter_;
  ReceivedHandler received_;
  // False when the file there must be kept as it is (not a regular file, unreadable, or
  // damaged and not moved aside): saving would destroy it.
  bool mayReplaceFile_ = true;
  bool saveFailing_ = false;  // one error line per run of failures, not one per change
  bool dirty_ = false;
};

}  // namespace platform

// Analytics: level starts and ends go to one sink, custom events to another, because the game
// reports them to two different analytics services.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/json_lines_file.h"

namespace platform {

class LevelAnalytics {
 public:
  virtual ~LevelAnalytics() = default;
  // The service's own start-up, once per run before any level event; a no-op by default.
  virtual void initialize() {}
  virtual void levelStarted(int level) = 0;
  virtual void levelFinished(bool success, int score, int level) = 0;
};

class EventAnalytics {
 public:
  virtual ~EventAnalytics() = default;
  virtual void customEvent(const std::string& id) = 0;
};

enum class LevelEventKind { Initialized, Started, Finished };

// One call to a LevelAnalytics; `success` and `score` mean something only for Finished.
struct LevelEvent {
  LevelEventKind kind = LevelEventKind::Started;  // `level` means nothing for Initialized
  int level = 0;
  bool success = false;
  int score = 0;
  bool operator==(const LevelEvent&) const = default;
};

// Headless back end: remembers the calls (the latest kHistoryKept at least). Given a file, it also appends each call as a JSON
// line: {"event":"initialized"}, {"event":"level_started","level":3} or
// {"event":"level_finished","success":true,"score":0,"level":3}.
class RecordingLevelAnalytics final : public LevelAnalytics {
 public:
  RecordingLevelAnalytics() = default;
  // `log` (for write failures) must outlive this object.
  RecordingLevelAnalytics(std::filesystem::path jsonLinesFile, Log& log);

  void initialize() override;
  void levelStarted(int level) override;
  void levelFinished(bool success, int score, int level) override;

  // Oldest first.
  [[nodiscard]] const std::vector<LevelEvent>& events() const { return events_; }

 private:
  std::vector<LevelEvent> events_;
  std::optional<JsonLinesFile> file_;
};

// Headless back end: remembers the custom event ids (the latest kHistoryKept at least). Given a file, it also appends each as
// {"event":"custom","id":"Notification_clicked"}.
class RecordingEventAnalytics final : public EventAnalytics {
 public:
  RecordingEventAnalytics() = default;
  // `log` (for write failures) must outlive this object.
  RecordingEventAnalytics(std::filesystem::path jsonLinesFile, Log& log);

  void customEvent(const std::string& id) override;

  // Oldest first.
  [[nodiscard]] const std::vector<std::string>& events() const { return events_; }

 private:
  std::vector<std::string> events_;
  std::optional<JsonLinesFile> file_;
};

}  // namespace platform

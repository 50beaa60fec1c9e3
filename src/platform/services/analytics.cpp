#include "platform/services/analytics.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace platform {

RecordingLevelAnalytics::RecordingLevelAnalytics(std::filesystem::path jsonLinesFile, Log& log)
    : file_(std::in_place, std::move(jsonLinesFile), log) {}

void RecordingLevelAnalytics::levelStarted(int level) {
  events_.push_back({.kind = LevelEventKind::Started, .level = level});
  if (file_) file_->append({{"event", "level_started"}, {"level", level}});
}

void RecordingLevelAnalytics::levelFinished(bool success, int score, int level) {
  events_.push_back({.kind = LevelEventKind::Finished, .level = level, .success = success, .score = score});
  if (file_) {
    file_->append({{"event", "level_finished"}, {"success", success}, {"score", score}, {"level", level}});
  }
}

RecordingEventAnalytics::RecordingEventAnalytics(std::filesystem::path jsonLinesFile, Log& log)
    : file_(std::in_place, std::move(jsonLinesFile), log) {}

void RecordingEventAnalytics::customEvent(const std::string& id) {
  events_.push_back(id);
  if (file_) file_->append({{"event", "custom"}, {"id", id}});
}

}  // namespace platform

/*
 * Each call becomes one record in an in-memory history and, when the object was built with a path,
 * one JSON line in a file. Memory is updated before the file, so the history does not depend on
 * the write. Each class keeps its own history and writer.
 */
#include "platform/services/analytics.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "platform/core/bounded_history.h"

namespace platform {

// Builds the writer inside the optional; the default constructor leaves `file_` empty, and calls
// are then kept in memory only.
RecordingLevelAnalytics::RecordingLevelAnalytics(std::filesystem::path jsonLinesFile, Log& log)
    : file_(std::in_place, std::move(jsonLinesFile), log) {}

void RecordingLevelAnalytics::initialize() {
  appendBounded(events_, LevelEvent{.kind = LevelEventKind::Initialized});
  if (file_) file_->append({{"event", "initialized"}});
}

void RecordingLevelAnalytics::levelStarted(int level) {
  appendBounded(events_, LevelEvent{.kind = LevelEventKind::Started, .level = level});
  if (file_) file_->append({{"event", "level_started"}, {"level", level}});
}

void RecordingLevelAnalytics::levelFinished(bool success, int score, int level) {
  appendBounded(events_, LevelEvent{.kind = LevelEventKind::Finished, .level = level, .success = success, .score = score});
  if (file_) {
    file_->append({{"event", "level_finished"}, {"success", success}, {"score", score}, {"level", level}});
  }
}

RecordingEventAnalytics::RecordingEventAnalytics(std::filesystem::path jsonLinesFile, Log& log)
    : file_(std::in_place, std::move(jsonLinesFile), log) {}

void RecordingEventAnalytics::customEvent(const std::string& id) {
  appendBounded(events_, id);
  if (file_) file_->append({{"event", "custom"}, {"id", id}});
}

}  // namespace platform

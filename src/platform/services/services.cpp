/*
 * Builds the services for a run without phone or window; store, analytics and notifications are
 * file-backed or in-memory depending on whether their config path is empty. The store must come
 * first, because whether it got its lock decides if the notifications file is opened as writer or
 * reader.
 */
#include "platform/services/services.h"

#include "platform/services/browser_vibration.h"
#include "platform/services/file_key_value_store.h"
#include "platform/services/memory_key_value_store.h"

#include <utility>

namespace platform {

namespace {

// Takes the raw pointer before ownership moves into the returned base pointer; the object itself
// stays put, so `typed` holds good while that owner lives.
template <typename Base, typename Recording>
std::unique_ptr<Base> keep(std::unique_ptr<Recording> made, Recording*& typed) {
  typed = made.get();
  return made;
}

}  // namespace

Services Services::headless(const ServicesConfig& config, Log& log) {
  Services s;
  // The files beside the store are written by the game that holds the store's lock alone.
  auto besideStore = FileNotifications::Access::Writer;
  if (config.storePath.empty()) {
    s.store = std::make_unique<MemoryKeyValueStore>();
  } else {
    auto store = std::make_unique<FileKeyValueStore>(config.storePath, log);
    // Asked before the move below, which leaves the local `store` null.
    if (!store->holdsLock()) besideStore = FileNotifications::Access::Reader;
    s.store = std::move(store);
  }
  s.resources = std::make_unique<TextResources>(config.assetsDir);
  s.haptics = keep<Haptics>(std::make_unique<RecordingHaptics>(browserVibration()), s.recordingHaptics);
  if (config.analyticsFile.empty()) {
    s.levelAnalytics = keep<LevelAnalytics>(std::make_unique<RecordingLevelAnalytics>(), s.recordingLevelAnalytics);
    s.eventAnalytics = keep<EventAnalytics>(std::make_unique<RecordingEventAnalytics>(), s.recordingEventAnalytics);
  } else {
    s.levelAnalytics = keep<LevelAnalytics>(
        std::make_unique<RecordingLevelAnalytics>(config.analyticsFile, log), s.recordingLevelAnalytics);
    s.eventAnalytics = keep<EventAnalytics>(
        std::make_unique<RecordingEventAnalytics>(config.analyticsFile, log), s.recordingEventAnalytics);
  }
  if (config.notificationsFile.empty()) {
    s.notifications = keep<Notifications>(std::make_unique<RecordingNotifications>(), s.recordingNotifications);
  } else {
    // Only fileNotifications is set on this branch; recordingNotifications stays nullptr, so code
    // using either must check it first.
    s.notifications =
        keep<Notifications>(std::make_unique<FileNotifications>(config.notificationsFile, log, besideStore), s.fileNotifications);
  }
  s.permissions = keep<Permissions>(std::make_unique<RecordingPermissions>(true), s.recordingPermissions);
  return s;
}

}  // namespace platform

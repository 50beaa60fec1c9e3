// The platform services that the engine owns and hands to the game: store, text resources,
// haptics, analytics, notifications and permissions.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/log.h"
#include "platform/services/analytics.h"
#include "platform/services/app_lifecycle.h"
#include "platform/services/file_notifications.h"
#include "platform/services/haptics.h"
#include "platform/services/key_value_store.h"
#include "platform/services/notifications.h"
#include "platform/services/permissions.h"
#include "platform/services/text_resources.h"

namespace platform {

struct ServicesConfig {
  std::filesystem::path storePath{};      // empty: an in-memory store that is never written
  std::filesystem::path assetsDir{};      // root of the text resources
  std::filesystem::path analyticsFile{};  // empty: analytics are only recorded in memory
  // Where scheduled notifications are kept across runs; empty: in memory only.
  std::filesystem::path notificationsFile{};
};

struct Services {
  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<TextResources> resources;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<LevelAnalytics> levelAnalytics;
  std::unique_ptr<EventAnalytics> eventAnalytics;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Permissions> permissions;
  // Going to the background and coming back, as the window or the phone reports it.
  AppLifecycle lifecycle;

  // The same objects as above, typed, when they are the recording back ends (as headless()
  // makes them); nullptr otherwise. Valid as long as the owning pointer above holds them,
  // also after this Services is moved.
  RecordingHaptics* recordingHaptics = nullptr;
  RecordingLevelAnalytics* recordingLevelAnalytics = nullptr;
  RecordingEventAnalytics* recordingEventAnalytics = nullptr;
  RecordingNotifications* recordingNotifications = nullptr;
  RecordingPermissions* recordingPermissions = nullptr;
  FileNotifications* fileNotifications = nullptr;  // when a notifications file was given

  // Services that need no phone and no window: a file store (or an in-memory one), resources
  // from assetsDir, notifications kept in a file (or only recorded) and recording back ends
  // for everything else, which grant every permission.
  // `log` must outlive the result.
  static Services headless(const ServicesConfig& config, Log& log);
};

}  // namespace platform

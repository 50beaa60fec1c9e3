// The phone's haptic feedback. The game plays it through its own vibration setting; a system
// without haptics simply plays nothing.
#pragma once

#include <vector>

#include "platform/core/bounded_history.h"

namespace platform {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class Haptics {
 public:
  virtual ~Haptics() = default;
  // Some phones need the haptics engine prepared before the first play and let go when the
  // app stops using it; elsewhere both do nothing.
  virtual void initialize() = 0;
  virtual void release() = 0;
  // Plays one pattern. Never falls back to a plain vibration where haptics are missing.
  virtual void play(HapticKind kind) = 0;
};

// Remembers what it was asked (the latest kHistoryKept plays at least), for tests, and hands
// each play to the device's vibration where there is one (the page's); headless it plays
// nothing.
class RecordingHaptics final : public Haptics {
 public:
  using Device = void (*)(HapticKind kind);
  explicit RecordingHaptics(Device device = nullptr) : device_(device) {}

  void initialize() override { ++initializeCount_; }
  void release() override { ++releaseCount_; }
  void play(HapticKind kind) override {
    appendBounded(played_, kind);
    if (device_) device_(kind);
  }

  // The kinds played, oldest first.
  [[nodiscard]] const std::vector<HapticKind>& played() const { return played_; }
  [[nodiscard]] int initializeCount() const { return initializeCount_; }
  [[nodiscard]] int releaseCount() const { return releaseCount_; }
  void clear() { played_.clear(); }

 private:
  Device device_;
  std::vector<HapticKind> played_;
  int initializeCount_ = 0;
  int releaseCount_ = 0;
};

}  // namespace platform

// The game's one way to play haptic feedback. It owns the player's vibration setting and
// plays a trigger only while that setting is on. One controller lives for the whole run:
// it survives scene loads, and a copy that a later scene brings destroys itself.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/services/haptics.h"

namespace game {

class VibrationController : public platform::Component {
 public:
  // The registered controller; empty before the first one is created and after it is gone.
  static inline const platform::StaticRef<VibrationController, platform::StaticLife::Engine> instance;

  // Key and default of the setting in the key-value store: 1 on, anything else off.
  static constexpr const char* VibrationPrefs = "vibrationprefs";
  static constexpr int VibrationPrefsDefaultVal = 1;

  void onCreate() override;
  void onDisable() override;
  void onDestroy() override;

  // The setting equals 1.
  static bool CanVibrate();
  // The stored setting, 1 when absent.
  int CanVib();
  static int GetVibrationVal();
  // Stores 1 or 0, saves the store and refreshes the home screen's icons.
  static void SetVibrationVal(bool isOn);
  // Switches on when the stored setting is 0, off otherwise (so a stored 2 turns off).
  // Plays no haptic itself.
  void InvertHapticVal();

  // Each plays its kind of haptic when CanVibrate(), else nothing.
  static void TriggerSelection();
  static void TriggerSuccess();
  static void TriggerWarning();
  static void TriggerFailure();
  static void TriggerLightImpact();
  static void TriggerMediumImpact();
  static void TriggerHeavyImpact();

 private:
  static void trigger(platform::HapticKind kind);
  bool registered_ = false;  // this copy is the registered one (a later copy is not)
};

}  // namespace game

/*
 * Plays haptic effects when the stored vibration setting is 1, and stores changes to that setting.
 * The static triggers all pass through one gate that looks up the running engine, so they need no
 * registered instance. The instance itself ties the haptics service to the component's life: set
 * up at creation, released on disable.
 */
#include "feedback/vibration_controller.h"

#include "feedback/persistent_instance.h"
#include "feedback/settings_changed.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"

namespace game {

namespace {
// Static triggers have no component to ask for the engine; the running one serves.
platform::Engine* currentEngine() { return platform::Engine::current(); }
}  // namespace

void VibrationController::onCreate() {
  // A duplicate leaves before touching the haptics, so the service is initialized only by the copy
  // that registers.
  if (!claimPersistentInstance(*this, instance)) return;
  registered_ = true;
  if (auto& haptics = engine().services().haptics) haptics->initialize();
}

void VibrationController::onDisable() {
  // A duplicate never initialized the service and must not release it under the registered copy.
  if (!registered_) return;
  if (auto& haptics = engine().services().haptics) haptics->release();
}

void VibrationController::onDestroy() {
  // A dead world must not be reached through the registration later.
  if (instance.raw() == this) instance.reset();
}

bool VibrationController::CanVibrate() { return GetVibrationVal() == 1; }

int VibrationController::CanVib() { return GetVibrationVal(); }

int VibrationController::GetVibrationVal() {
  platform::Engine* e = currentEngine();
  if (!e) return VibrationPrefsDefaultVal;
  return e->store().getInt(VibrationPrefs, VibrationPrefsDefaultVal);
}

// Saved before the event is raised, so listeners read the new value; without an engine nothing is
// stored or announced.
void VibrationController::SetVibrationVal(bool isOn) {
  platform::Engine* e = currentEngine();
  if (!e) return;
  e->store().setInt(VibrationPrefs, isOn ? 1 : 0);
  e->store().save();
  SettingsChanged.raise();
}

// Only a stored 0 turns vibration on; 1 or any other value, such as 2, becomes 0.
void VibrationController::InvertHapticVal() { SetVibrationVal(GetVibrationVal() == 0); }

// The setting is read on every call, so a change applies from the next trigger; a missing engine
// or haptics service makes the call do nothing.
void VibrationController::trigger(platform::HapticKind kind) {
  if (!CanVibrate()) return;
  platform::Engine* e = currentEngine();
  if (!e) return;
  if (auto& haptics = e->services().haptics) haptics->play(kind);
}

void VibrationController::TriggerSelection() { trigger(platform::HapticKind::Selection); }
void VibrationController::TriggerSuccess() { trigger(platform::HapticKind::Success); }
void VibrationController::TriggerWarning() { trigger(platform::HapticKind::Warning); }
void VibrationController::TriggerFailure() { trigger(platform::HapticKind::Failure); }
void VibrationController::TriggerLightImpact() { trigger(platform::HapticKind::LightImpact); }
void VibrationController::TriggerMediumImpact() { trigger(platform::HapticKind::MediumImpact); }
void VibrationController::TriggerHeavyImpact() { trigger(platform::HapticKind::HeavyImpact); }

}  // namespace game

#include "feedback/settings_toggles.h"

#include "feedback/audio_manager.h"
#include "feedback/settings_changed.h"
#include "feedback/vibration_controller.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/services/key_value_store.h"
#include "platform/ui/ui_button.h"

namespace game {

namespace {
void show(const platform::NodeRef& mark, bool on) {
  if (auto* n = mark.get(); n && n->activeSelf() != on) n->setActive(on);
}
}  // namespace

void SettingsToggles::onStart() { bind(); }

void SettingsToggles::bind() {
  // Bound once, at the first of start and enable: the menu is enabled by the tap that opens
  // it, and the next tap may come before its start step.
  if (bound_) return;
  bound_ = true;
  // Each toggle goes through its manager, which stores, saves and announces the change.
  if (auto* b = soundButton.get())
    b->addTapHandler([] {
      if (auto* a = AudioManager::instance.get()) a->InvertAudioVal();
    });
  if (auto* b = musicButton.get())
    b->addTapHandler([] {
      if (auto* a = AudioManager::instance.get()) a->InvertMusicVal();
    });
  if (auto* b = hapticButton.get())
    b->addTapHandler([] {
      if (auto* v = VibrationController::instance.get()) v->InvertHapticVal();
    });
  refresh();
}

void SettingsToggles::onEnable() {
  bind();
  changed_ = SettingsChanged.subscribe([this] { refresh(); });
  refresh();
}

void SettingsToggles::onDisable() { changed_.disconnect(); }

void SettingsToggles::refresh() {
  const auto& store = engine().store();
  show(soundOff, store.getInt(AudioManager::AudioPrefs, AudioManager::AudioPrefsDefaultVal) != 1);
  show(musicOff, store.getInt(AudioManager::MusicPrefs, AudioManager::MusicPrefsDefaultVal) != 1);
  show(hapticOff, store.getInt(VibrationController::VibrationPrefs, VibrationController::VibrationPrefsDefaultVal) != 1);
}

}  // namespace game

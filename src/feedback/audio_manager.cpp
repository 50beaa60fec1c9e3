/*
 * Plays background music and interface sounds on two separate sources, each gated by an on/off
 * setting read from the key-value store at the moment of playing. A setting change is stored and
 * saved first and announced second, so listeners that read the store see the new value. The
 * manager hears its own music event and starts or stops the track from there. Creation has to come
 * before enabling, because only the copy that claimed the instance subscribes.
 */
#include "feedback/audio_manager.h"

#include "feedback/persistent_instance.h"
#include "feedback/settings_changed.h"
#include "feedback/vibration_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"

namespace game {

namespace {
// Null while no engine runs; the getters then answer with the defaults, and a change is announced
// without being stored.
platform::KeyValueStore* currentStore() {
  platform::Engine* e = platform::Engine::current();
  return e ? &e->store() : nullptr;
}
}  // namespace

void AudioManager::onCreate() {
  if (!claimPersistentInstance(*this, instance)) return;
  registered_ = true;
  // The events report only later changes, so the first start is made here; a stored "off" still
  // keeps the music silent.
  PlayBgMusic();
}

void AudioManager::onEnable() {
  // A copy on its way out must not answer the events: it would start a second track.
  if (!registered_ || soundChange_.connected()) return;
  soundChange_ = OnSoundValueChange.subscribe([this] { SoundValueChanged(); });
  musicChange_ = OnMusicValueChange.subscribe([this] { MusicValueChanged(); });
}

void AudioManager::onDisable() {
  soundChange_.disconnect();
  musicChange_.disconnect();
}

// Only the registered copy clears the registration; a duplicate being destroyed must leave the
// live manager reachable.
void AudioManager::onDestroy() {
  if (instance.raw() == this) instance.reset();
}

void AudioManager::PlayBgMusic() {
  if (!BgMusicClip || !CanPlayMusic()) return;
  auto* music = MusicAudioSource.get();
  if (!music) return;
  music->stop();
  music->clip = BgMusicClip;
  music->play();
}

void AudioManager::PlayAnyAudio(const platform::ClipRef& aclip) {
  if (!aclip || !CanPlayAudio()) return;
  auto* sound = SoundAudioSource.get();
  if (!sound) return;
  sound->stop();
  sound->clip = aclip;
  sound->play();
}

void AudioManager::OnUpgradeBtn() { PlayAnyAudio(UpgradeBtn); }
void AudioManager::OnBtnClick() { PlayAnyAudio(OnClickBtn); }
void AudioManager::OnWinSound() { PlayAnyAudio(WinClip); }
void AudioManager::OnLoseSound() { PlayAnyAudio(LoseClip); }
void AudioManager::OnConfettiSound() { PlayAnyAudio(ConfettiClip); }

bool AudioManager::CanPlayAudio() { return GetAudioValue() == 1; }
bool AudioManager::CanPlayMusic() { return GetMusicValue() == 1; }

int AudioManager::GetAudioValue() {
  platform::KeyValueStore* store = currentStore();
  return store ? store->getInt(AudioPrefs, AudioPrefsDefaultVal) : AudioPrefsDefaultVal;
}

int AudioManager::GetMusicValue() {
  platform::KeyValueStore* store = currentStore();
  return store ? store->getInt(MusicPrefs, MusicPrefsDefaultVal) : MusicPrefsDefaultVal;
}

void AudioManager::ChangeAudioValue(int val) {
  if (platform::KeyValueStore* store = currentStore()) {
    store->setInt(AudioPrefs, val);
    store->save();
  }
  SettingsChanged.raise();
  OnSoundValueChange.raise();
}

void AudioManager::ChangeMusicValue(int val) {
  if (platform::KeyValueStore* store = currentStore()) {
    store->setInt(MusicPrefs, val);
    store->save();
  }
  // MusicValueChanged() reads the setting back from the store, so raising before setInt() would
  // make it act on the old value.
  SettingsChanged.raise();
  OnMusicValueChange.raise();
}

void AudioManager::InvertAudioVal() {
  VibrationController::TriggerSelection();
  ChangeAudioValue(GetAudioValue() == 0 ? 1 : 0);
}

void AudioManager::InvertMusicVal() {
  VibrationController::TriggerSelection();
  ChangeMusicValue(GetMusicValue() == 0 ? 1 : 0);
}

void AudioManager::CheckAudioOnOff() { InvertAudioVal(); }
void AudioManager::CheckMusicOnOff() { InvertMusicVal(); }

void AudioManager::SoundValueChanged() {}

// Turning music off goes 1 to 0 in the store, then lands here and stops the source; 0 to 1 passes
// the checks in PlayBgMusic() again.
void AudioManager::MusicValueChanged() {
  if (GetMusicValue() == 1) {
    PlayBgMusic();
  } else if (auto* music = MusicAudioSource.get()) {
    music->stop();
  }
}

}  // namespace game

// The game's one sound manager. It lives for the whole run (a copy that a later scene
// brings destroys itself), plays the background music on one sound source and the interface
// sounds on another, and owns the player's sound and music settings. Components with sound
// sources of their own ask CanPlayAudio() (or GetAudioValue() == 1) before they play.
//
// Settings live in the key-value store: "audioprefs" (sound effects) and "musicprefs"
// (music); 1 is on, any other value off, 1 when absent. The getters are static so that
// they work before the manager exists and without it (tests, tools).
#pragma once

#include "platform/core/statics.h"
#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class SoundSource;
}

namespace game {

class AudioManager : public platform::Component {
 public:
  // The registered manager, set at the creation step; empty once it is gone.
  static inline const platform::StaticRef<AudioManager, platform::StaticLife::Engine> instance;
  // Raised after the sound / music setting changed.
  static inline const platform::StaticEvent<> OnSoundValueChange;
  static inline const platform::StaticEvent<> OnMusicValueChange;

  static constexpr const char* AudioPrefs = "audioprefs";
  static constexpr const char* MusicPrefs = "musicprefs";
  static constexpr int AudioPrefsDefaultVal = 1;
  static constexpr int MusicPrefsDefaultVal = 1;

  platform::Ref<platform::SoundSource> SoundAudioSource;  // interface sounds, one at a time
  platform::Ref<platform::SoundSource> MusicAudioSource;  // the background music
  platform::ClipRef UpgradeBtn;
  platform::ClipRef OnClickBtn;
  platform::ClipRef WinClip;
  platform::ClipRef LoseClip;
  platform::ClipRef ConfettiClip;
  platform::ClipRef BgMusicClip;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Restarts the music from its beginning when there is a track and music is on.
  void PlayBgMusic();
  // Plays `aclip` on the sound source when it is set and sound is on; cuts off the last one.
  void PlayAnyAudio(const platform::ClipRef& aclip);
  void OnUpgradeBtn();
  void OnBtnClick();
  void OnWinSound();
  void OnLoseSound();
  void OnConfettiSound();

  static bool CanPlayAudio();
  static bool CanPlayMusic();
  static int GetAudioValue();
  static int GetMusicValue();

  // Store, save, refresh the home screen's marks, raise the event.
  void ChangeAudioValue(int val);
  void ChangeMusicValue(int val);
  // Selection haptic, then 1 when the setting is 0 and 0 otherwise (a stored 2 gives 0).
  void InvertAudioVal();
  void InvertMusicVal();
  void CheckAudioOnOff();
  void CheckMusicOnOff();

  // Sounds already playing go on; later ones follow the setting.
  void SoundValueChanged();
  // Music on restarts the track from the start; off stops it at once.
  void MusicValueChanged();

 private:
  bool registered_ = false;  // this copy is the registered one (a later copy is not)
  platform::Connection soundChange_;
  platform::Connection musicChange_;
};

}  // namespace game

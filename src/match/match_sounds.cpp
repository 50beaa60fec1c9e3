#include "match/match_sounds.h"

#include "feedback/audio_manager.h"

namespace game::sounds {

// Each plays through the persistent sound manager; without one (a test scene) nothing plays.
void buttonClick() {
  if (auto* a = AudioManager::instance.get()) a->OnBtnClick();
}
void win() {
  if (auto* a = AudioManager::instance.get()) a->OnWinSound();
}
void lose() {
  if (auto* a = AudioManager::instance.get()) a->OnLoseSound();
}
void invertSound() {
  if (auto* a = AudioManager::instance.get()) a->InvertAudioVal();
}
void invertMusic() {
  if (auto* a = AudioManager::instance.get()) a->InvertMusicVal();
}

}  // namespace game::sounds

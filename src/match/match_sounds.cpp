#include "match/match_sounds.h"

// The sound manager is built alongside this folder; until it is in the tree the match
// plays silently.
#if __has_include("feedback/audio_manager.h")
#include "feedback/audio_manager.h"
#define STACKFIRE_MATCH_HAS_AUDIO 1
#endif

namespace game::sounds {

#ifdef STACKFIRE_MATCH_HAS_AUDIO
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
#else
void buttonClick() {}
void win() {}
void lose() {}
void invertSound() {}
void invertMusic() {}
#endif

}  // namespace game::sounds

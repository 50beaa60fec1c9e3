/*
 * Keeps the ids of the voices it started, so that it can stop them later without affecting other
 * sources on the shared output. The world may have no output, and then nothing is played.
 */
#include "platform/audio/sound_source.h"

#include "platform/core/world.h"

#include <algorithm>

namespace platform {

AudioOutput* SoundSource::output() const { return world().context().audio; }

void SoundSource::play() {
  AudioOutput* out = output();
  if (!out || !isActiveAndEnabled()) return;
  // Stopped first, so a source never has two main voices.
  if (voice_) out->stop(voice_);
  voice_ = clip ? out->play(clip, volume, loop) : 0;
}

// Does not ask whether the source is active, since onDisable() relies on it.
void SoundSource::stop() {
  AudioOutput* out = output();
  if (!out) return;
  if (voice_) out->stop(voice_);
  voice_ = 0;
  for (VoiceId v : oneShots_) out->stop(v);
  oneShots_.clear();
}

void SoundSource::playOneShot(const ClipRef& oneShot, float volumeScale) {
  AudioOutput* out = output();
  if (!out || !isActiveAndEnabled() || !oneShot) return;
  // Forget finished one-shots so the list stays short on a source that fires all match.
  std::erase_if(oneShots_, [out](VoiceId v) { return !out->isPlaying(v); });
  // The volume is fixed here: setVolume() later changes the main voice, not running one-shots.
  if (const VoiceId v = out->play(oneShot, volume * volumeScale, false)) oneShots_.push_back(v);
}

bool SoundSource::isPlaying() const {
  const AudioOutput* out = output();
  return out && voice_ && out->isPlaying(voice_);
}

void SoundSource::setVolume(float v) {
  volume = v;
  if (AudioOutput* out = output(); out && voice_) out->setVolume(voice_, v);
}

void SoundSource::onEnable() {
  if (playOnAwake && clip) play();
}

}  // namespace platform

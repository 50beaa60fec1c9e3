/*
 * Simulates playback with a map of voices and a clock that only advance() moves. A voice is
 * playing exactly as long as it is in the map: play() adds it, and stop(), stopAll() or advance()
 * removes it. The record list is bounded while the counts per name are not, so the two can differ
 * after a long run.
 */
#include "platform/audio/recording_audio_output.h"

#include <algorithm>

#include "platform/core/bounded_history.h"

namespace platform {

std::unique_ptr<AudioOutput> makeSilentAudioOutput() { return std::make_unique<RecordingAudioOutput>(); }

// Looks at the object itself only: for a PreparingAudioOutput around a recorder the result is
// null, and its inner() has to be passed instead.
RecordingAudioOutput* asRecording(AudioOutput& output) { return dynamic_cast<RecordingAudioOutput*>(&output); }

VoiceId RecordingAudioOutput::play(const ClipRef& clip, float volume, bool loop) {
  if (!clip || clip->frameCount() == 0) return 0;
  const VoiceId id = nextVoice_++;
  volume = std::clamp(volume, 0.0f, 1.0f);
  voices_[id] = {clip, volume, loop};
  appendBounded(records_, Record{clip->name, volume, loop, id, time_});
  ++counts_[clip->name];
  return id;
}

void RecordingAudioOutput::stop(VoiceId voice) { voices_.erase(voice); }

bool RecordingAudioOutput::isPlaying(VoiceId voice) const { return voices_.count(voice) > 0; }

void RecordingAudioOutput::setVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

// Without the master volume; 0 for an ended voice as well as for a muted one.
float RecordingAudioOutput::voiceVolume(VoiceId voice) const {
  const auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

void RecordingAudioOutput::setMasterVolume(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

void RecordingAudioOutput::advance(double realSeconds) {
  if (realSeconds <= 0) return;
  time_ += realSeconds;
  // The clock above runs on during a pause, but voices do not age. Otherwise a 0.5 s one-shot
  // advanced in steps of 0.2 s reaches 0.6 in the third step and is removed there.
  if (paused_) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    v.elapsed += realSeconds;
    if (!v.loop && v.elapsed >= v.clip->duration())
      it = voices_.erase(it);
    else
      ++it;
  }
}

std::vector<std::string> RecordingAudioOutput::played() const {
  std::vector<std::string> names;
  names.reserve(records_.size());
  for (const auto& r : records_) names.push_back(r.clip);
  return names;
}

int RecordingAudioOutput::count(const std::string& clipName) const {
  const auto it = counts_.find(clipName);
  return it == counts_.end() ? 0 : it->second;
}

}  // namespace platform

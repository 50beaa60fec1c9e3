// Where sounds go: a device in the window, nowhere (but on record) headless and in tests.
// Back ends implement this interface; the engine owns one, and components reach it through
// engine().audio() or, in the platform, through the world's WorldContext.
//
// A voice is one playing sound. Ids are never reused; 0 means "no voice", and every call
// with an unknown or finished id does nothing. Volumes are 0..1 (clamped).
#pragma once

#include "platform/audio/sound_clip.h"

#include <memory>

namespace platform {

using VoiceId = int;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Starts the clip from its beginning; returns 0 for a missing or empty clip.
  virtual VoiceId play(const ClipRef& clip, float volume, bool loop) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void stopAll() = 0;
  // True until the voice is stopped or, without looping, has played to its end.
  [[nodiscard]] virtual bool isPlaying(VoiceId voice) const = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;

  // Pausing holds every voice where it is (the app going to the background).
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
  [[nodiscard]] virtual bool paused() const = 0;
  virtual void setMasterVolume(float volume) = 0;
  [[nodiscard]] virtual float masterVolume() const = 0;

  // Lets time pass for back ends without a device clock: the engine calls it once a frame
  // with the frame's real seconds. A device back end may ignore it.
  virtual void advance(double /*realSeconds*/) {}
};

// The headless back end: plays nothing, records every play (a RecordingAudioOutput).
std::unique_ptr<AudioOutput> makeSilentAudioOutput();

}  // namespace platform

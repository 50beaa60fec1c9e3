// A sound player on a node (the game's "audio player"): one main voice for its clip, plus
// any number of one-shots on top. It plays through the world's audio output (WorldContext).
//
// A source that is disabled, or whose node is inactive, plays nothing: play() and
// playOneShot() are ignored then, and disabling or deactivating stops what it was playing.
// With playOnAwake, it starts its clip each time it becomes enabled and active (a running
// engine sound that follows its source's enabled flag).
#pragma once

#include "platform/audio/audio_output.h"
#include "platform/core/component.h"

#include <vector>

namespace platform {

class SoundSource : public Component {
 public:
  ClipRef clip;
  bool loop = false;
  float volume = 1;  // applies to the next play; setVolume changes the playing voice too
  bool playOnAwake = false;

  // Restarts the main voice with `clip` (stops it when there is no clip).
  void play();
  // Stops the main voice and every one-shot.
  void stop();
  // Plays `oneShot` once on top of whatever plays, at volume × volumeScale.
  void playOneShot(const ClipRef& oneShot, float volumeScale = 1);
  // The main voice is playing.
  [[nodiscard]] bool isPlaying() const;
  void setVolume(float v);

  void onEnable() override;
  void onDisable() override { stop(); }
  void onDestroy() override { stop(); }

 private:
  [[nodiscard]] AudioOutput* output() const;

  VoiceId voice_ = 0;
  std::vector<VoiceId> oneShots_;
};

}  // namespace platform

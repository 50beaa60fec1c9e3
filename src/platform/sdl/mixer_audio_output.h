// The audio device through SDL2_mixer: each clip is converted once to the device's format
// (a mixer chunk), each voice plays on a mixer channel, a looping voice (the music) loops
// on its channel until stopped. Outputs open at the same time (one per engine) each keep a
// range of the process's mixer channels of their own.
//
// Implements every AudioOutput operation. Lacks: streaming, per-voice pitch, panning.
#pragma once

#include "platform/audio/audio_output.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform::sdl {

class MixerAudioOutput : public AudioOutput {
 public:
  // Opens the device; null with the reason in `why` when there is none.
  static std::unique_ptr<MixerAudioOutput> open(std::string* why = nullptr);
  ~MixerAudioOutput() override;

  VoiceId play(const ClipRef& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  void stopAll() override;
  [[nodiscard]] bool isPlaying(VoiceId voice) const override;
  void setVolume(VoiceId voice, float volume) override;
  void pauseAll() override;
  void resumeAll() override;
  [[nodiscard]] bool paused() const override { return paused_; }
  void setMasterVolume(float volume) override;
  [[nodiscard]] float masterVolume() const override { return master_; }

  [[nodiscard]] int deviceRate() const { return rate_; }
  [[nodiscard]] size_t cachedClips() const { return chunks_.size(); }

 private:
  MixerAudioOutput() = default;
  struct Chunk {
    ClipRef clip;  // keeps the clip (and so the key) alive while cached
    std::vector<unsigned char> pcm;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* chunkFor(const ClipRef& clip);
  void applyVolume(int channel);
  void dropUnusedChunks();
  void haltOwnChannels();
  // Index into the per-channel tables of one of this output's mixer channels.
  [[nodiscard]] size_t slot(int channel) const { return static_cast<size_t>(channel - first_); }

  int rate_ = 0;
  unsigned short format_ = 0;
  int channels_ = 0;
  std::map<const SoundClip*, Chunk> chunks_;
  int first_ = 0;                       // this output's first mixer channel
  std::vector<VoiceId> channelVoice_;   // voice on each of its mixer channels (0: none)
  std::vector<float> channelVolume_;
  std::map<VoiceId, int> voiceChannel_;
  VoiceId nextVoice_ = 1;
  float master_ = 1;
  bool paused_ = false;
};

// The device output (clips made later get their samples on a worker: PreparingAudioOutput),
// or (with one line in `note` saying why) the silent one.
std::unique_ptr<AudioOutput> makeDeviceAudioOutput(std::string* note);

}  // namespace platform::sdl

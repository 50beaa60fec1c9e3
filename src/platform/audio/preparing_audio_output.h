// Plays through another output (the device), but never makes a frame wait for a clip's
// samples: a clip made later (SoundClip) whose samples do not exist yet is handed to a
// background thread of the lowest priority, and its voice starts in the first frame after
// they are made. Until then the voice counts as playing and takes stop and volume changes
// like any other. Clips whose samples exist start at once.
//
// Where threads are not available the samples are made at the first play, in the frame.
#pragma once

#include "platform/audio/audio_output.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class PreparingAudioOutput : public AudioOutput {
 public:
  explicit PreparingAudioOutput(std::unique_ptr<AudioOutput> inner);
  PreparingAudioOutput(const PreparingAudioOutput&) = delete;
  PreparingAudioOutput& operator=(const PreparingAudioOutput&) = delete;
  // Stops once the clip in hand is made; the rest are left to be made at their play.
  ~PreparingAudioOutput() override;

  VoiceId play(const ClipRef& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  void stopAll() override;
  [[nodiscard]] bool isPlaying(VoiceId voice) const override;
  void setVolume(VoiceId voice, float volume) override;
  void pauseAll() override { inner_->pauseAll(); }
  void resumeAll() override { inner_->resumeAll(); }
  [[nodiscard]] bool paused() const override { return inner_->paused(); }
  void setMasterVolume(float volume) override { inner_->setMasterVolume(volume); }
  [[nodiscard]] float masterVolume() const override { return inner_->masterVolume(); }
  // Starts the voices whose samples are made now, in the order they were played, then
  // lets the inner output's time pass.
  void advance(double realSeconds) override;

  [[nodiscard]] AudioOutput& inner() { return *inner_; }
  // Voices played whose samples are still being made.
  [[nodiscard]] int waitingVoices() const { return static_cast<int>(waiting_.size()); }

 private:
  struct Waiting {
    VoiceId id;
    ClipRef clip;
    float volume;
    bool loop;
  };
  void prepare(const ClipRef& clip);
  void run();
  void forgetFinished();

  std::unique_ptr<AudioOutput> inner_;
  std::vector<Waiting> waiting_;
  std::map<VoiceId, VoiceId> started_;  // our voice → the inner output's
  VoiceId nextVoice_ = 1;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<ClipRef> queue_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace platform

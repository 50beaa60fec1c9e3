// The silent back end. It keeps voices as a device would (a non-looping voice ends when
// advance() has covered its clip's duration), counts every play and records the latest ones,
// so tests can assert what the game sounded like while a long headless run stays flat.
#pragma once

#include "platform/audio/audio_output.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

class RecordingAudioOutput : public AudioOutput {
 public:
  struct Record {
    std::string clip{};
    float volume = 1;
    bool loop = false;
    VoiceId voice = 0;
    double at = 0;  // seconds of advance() before the play
  };

  VoiceId play(const ClipRef& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  void stopAll() override { voices_.clear(); }
  [[nodiscard]] bool isPlaying(VoiceId voice) const override;
  void setVolume(VoiceId voice, float volume) override;
  void pauseAll() override { paused_ = true; }
  void resumeAll() override { paused_ = false; }
  [[nodiscard]] bool paused() const override { return paused_; }
  void setMasterVolume(float volume) override;
  [[nodiscard]] float masterVolume() const override { return master_; }
  void advance(double realSeconds) override;

  // Names of the clips played, in order (one-shots and loops alike). Like records(), the
  // latest kHistoryKept plays at least; count() covers every play.
  [[nodiscard]] std::vector<std::string> played() const;
  [[nodiscard]] const std::vector<Record>& records() const { return records_; }
  [[nodiscard]] int count(const std::string& clipName) const;
  [[nodiscard]] int activeVoices() const { return static_cast<int>(voices_.size()); }
  [[nodiscard]] float voiceVolume(VoiceId voice) const;
  void clearRecords() {
    records_.clear();
    counts_.clear();
  }

 private:
  struct Voice {
    ClipRef clip{};
    float volume = 1;
    bool loop = false;
    double elapsed = 0;
  };
  std::map<VoiceId, Voice> voices_;
  std::vector<Record> records_;
  std::map<std::string, int, std::less<>> counts_;
  VoiceId nextVoice_ = 1;
  double time_ = 0;
  float master_ = 1;
  bool paused_ = false;
};

// The recording back end behind `output`, or nullptr when it is another one.
RecordingAudioOutput* asRecording(AudioOutput& output);

}  // namespace platform

// Placeholder: the audio layer owns this file.
#pragma once
#include <memory>
namespace platform {
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
};
inline std::unique_ptr<AudioOutput> makeSilentAudioOutput() { return std::make_unique<AudioOutput>(); }
}  // namespace platform

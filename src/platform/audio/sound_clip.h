// A sound as plain data: mono float samples in -1..1 at a sample rate. Clips are shared,
// immutable once made (ClipRef), and live as long as anyone holds them.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct SoundClip {
  std::string name{};
  int sampleRate = 22050;
  std::vector<float> samples{};

  [[nodiscard]] int frameCount() const { return static_cast<int>(samples.size()); }
  [[nodiscard]] double duration() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
};

using ClipRef = std::shared_ptr<const SoundClip>;

inline ClipRef makeClip(SoundClip clip) { return std::make_shared<const SoundClip>(std::move(clip)); }

}  // namespace platform

// A sound as plain data: mono float samples in -1..1 at a sample rate. Clips are shared,
// immutable once made (ClipRef), and live as long as anyone holds them.
//
// A clip can also be made later (makeLaterClip): it knows its length at once and makes its
// samples the first time anyone asks for them. A run without a device only needs lengths
// (how long a voice plays), so such a clip never spends time on its samples there; a device
// asks for them at the clip's first play, or a worker makes them ahead of it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// The samples of a clip made later: made once, by whoever asks first (any thread; a second
// asker waits for the first), then kept.
class LaterSamples {
 public:
  using Maker = std::function<std::vector<float>()>;
  LaterSamples(int frames, Maker make) : frames_(frames < 0 ? 0 : frames), make_(std::move(make)) {}

  [[nodiscard]] int frames() const { return frames_; }
  [[nodiscard]] bool ready() const { return ready_.load(std::memory_order_acquire); }
  // The length given at the start is the clip's length: what the maker returns is cut or
  // padded with silence to it, so a voice lasts as long before and after the samples exist.
  const std::vector<float>& get() {
    std::call_once(once_, [this] {
      std::vector<float> made = make_ ? make_() : std::vector<float>{};
      made.resize(static_cast<size_t>(frames_), 0.0f);
      samples_ = std::move(made);
      make_ = nullptr;
      ready_.store(true, std::memory_order_release);
    });
    return samples_;
  }

 private:
  int frames_;
  Maker make_;
  std::once_flag once_;
  std::vector<float> samples_;
  std::atomic<bool> ready_{false};
};

struct SoundClip {
  std::string name{};
  int sampleRate = 22050;
  // The samples of a clip made at once. Read a clip's samples through data(), which makes
  // those of a clip made later.
  std::vector<float> samples{};
  std::shared_ptr<LaterSamples> later{};

  [[nodiscard]] int frameCount() const { return later ? later->frames() : static_cast<int>(samples.size()); }
  [[nodiscard]] double duration() const {
    return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0;
  }
  // The samples; for a clip made later they are made now unless they are already.
  [[nodiscard]] const std::vector<float>& data() const { return later ? later->get() : samples; }
  // Its samples exist (always, for a clip made at once).
  [[nodiscard]] bool ready() const { return !later || later->ready(); }
};

using ClipRef = std::shared_ptr<const SoundClip>;

inline ClipRef makeClip(SoundClip clip) { return std::make_shared<const SoundClip>(std::move(clip)); }

// A clip of `frames` samples at `sampleRate` that `make` produces when they are first asked
// for. `make` runs at most once, perhaps on another thread: it must share nothing mutable.
inline ClipRef makeLaterClip(std::string name, int sampleRate, int frames, LaterSamples::Maker make) {
  return makeClip(SoundClip{.name = std::move(name),
                            .sampleRate = sampleRate,
                            .samples = {},
                            .later = std::make_shared<LaterSamples>(frames, std::move(make))});
}

}  // namespace platform

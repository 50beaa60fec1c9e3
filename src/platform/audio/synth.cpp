#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kTau = 6.283185307179586;

float envelopeAt(const Envelope& e, double t, double length) {
  double a = std::max(0.0f, e.attack), d = std::max(0.0f, e.decay), r = std::max(0.0f, e.release);
  const double total = a + d + r;
  if (total > length && total > 0) {
    const double k = length / total;
    a *= k;
    d *= k;
    r *= k;
  }
  const double sustain = std::clamp(e.sustain, 0.0f, 1.0f);
  double level;
  if (t < a)
    level = t / a;
  else if (t < a + d)
    level = 1.0 - (1.0 - sustain) * (t - a) / d;
  else
    level = sustain;
  const double releaseStart = length - r;
  if (r > 0 && t > releaseStart) level *= std::max(0.0, (length - t) / r);
  return static_cast<float>(level);
}

struct Noise {
  uint32_t state;
  float next() {
    // xorshift32: tiny, and its own, so the noise never depends on the library.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

}  // namespace

float midiToFrequency(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

std::vector<float> renderTone(const Tone& tone, int sampleRate) {
  if (sampleRate <= 0 || !(tone.seconds > 0)) return {};
  const int count = static_cast<int>(std::lround(tone.seconds * sampleRate));
  std::vector<float> out(static_cast<size_t>(count));
  const double length = static_cast<double>(count) / sampleRate;
  const double f0 = std::max(1.0f, tone.frequency);
  const double f1 = tone.endFrequency > 0 ? tone.endFrequency : f0;
  const double duty = std::clamp(tone.duty, 0.01f, 0.99f);
  Noise noise{tone.seed ? tone.seed : 1u};
  float held = noise.next();
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    double v = 0;
    switch (tone.wave) {
      case Waveform::Square: v = phase < duty ? 1 : -1; break;
      case Waveform::Saw: v = 2 * phase - 1; break;
      case Waveform::Triangle: v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
      case Waveform::Sine: v = std::sin(kTau * phase); break;
      case Waveform::Noise: v = held; break;
    }
    out[static_cast<size_t>(i)] = static_cast<float>(v) * tone.volume * envelopeAt(tone.envelope, t, length);
    // A steady tone (every note of the music) needs no power per sample: pow(1, x) is 1.
    const double f = f1 == f0 ? f0 : f0 * std::pow(f1 / f0, t / length);
    phase += f / sampleRate;
    if (phase >= 1) {
      phase -= std::floor(phase);
      held = noise.next();
    }
  }
  return out;
}

SoundClip synthesize(std::string name, const Tone& tone, int sampleRate) {
  return {std::move(name), sampleRate, renderTone(tone, sampleRate)};
}

SoundClip mix(std::string name, const std::vector<MixPart>& parts) {
  SoundClip out{std::move(name), kSynthSampleRate, {}};
  const SoundClip* first = nullptr;
  for (const auto& p : parts)
    if (p.clip) {
      first = p.clip;
      break;
    }
  if (!first) return out;
  out.sampleRate = first->sampleRate;
  for (const auto& p : parts) {
    if (!p.clip || p.clip->sampleRate != out.sampleRate) continue;
    const auto start = static_cast<size_t>(std::lround(std::max(0.0f, p.offsetSeconds) * out.sampleRate));
    if (out.samples.size() < start + p.clip->samples.size()) out.samples.resize(start + p.clip->samples.size(), 0.0f);
    for (size_t i = 0; i < p.clip->samples.size(); ++i) out.samples[start + i] += p.clip->samples[i] * p.gain;
  }
  for (float& s : out.samples) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

SoundClip musicLoop(std::string name, const std::vector<MusicVoice>& voices, float beatsPerMinute, int sampleRate) {
  SoundClip out{std::move(name), sampleRate, {}};
  if (!(beatsPerMinute > 0) || sampleRate <= 0) return out;
  const double secondsPerBeat = 60.0 / beatsPerMinute;
  double longestBeats = 0;
  for (const auto& v : voices) {
    double beats = 0;
    for (const auto& n : v.notes) beats += std::max(0.0f, n.beats);
    longestBeats = std::max(longestBeats, beats);
  }
  out.samples.assign(static_cast<size_t>(std::lround(longestBeats * secondsPerBeat * sampleRate)), 0.0f);
  for (const auto& v : voices) {
    double beat = 0;
    for (const auto& n : v.notes) {
      const double beats = std::max(0.0f, n.beats);
      if (n.midi >= 0 && beats > 0) {
        // Start and end on whole samples computed from the beat grid, so rounding never
        // accumulates along a voice.
        const auto start = static_cast<size_t>(std::lround(beat * secondsPerBeat * sampleRate));
        const auto end = static_cast<size_t>(std::lround((beat + beats) * secondsPerBeat * sampleRate));
        Tone t = v.tone;
        t.frequency = midiToFrequency(n.midi);
        t.endFrequency = 0;
        t.seconds = static_cast<float>(static_cast<double>(end - start) / sampleRate);
        const auto samples = renderTone(t, sampleRate);
        for (size_t i = 0; i < samples.size() && start + i < out.samples.size(); ++i) out.samples[start + i] += samples[i];
      }
      beat += beats;
    }
  }
  for (float& s : out.samples) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

float peakLevel(const SoundClip& clip) {
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::abs(s));
  return peak;
}

float rmsLevel(const SoundClip& clip) {
  if (clip.samples.empty()) return 0;
  double sum = 0;
  for (float s : clip.samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.samples.size())));
}

}  // namespace platform

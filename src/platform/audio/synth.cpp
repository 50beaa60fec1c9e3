/*
 * Renders tones, layered effects and music loops into float samples by arithmetic alone.
 * Everything audible passes through renderTone(), which combines a waveform, a pitch glide and an
 * envelope; mix() and musicLoop() add its results at sample offsets and clamp the sum. The two
 * Later variants compute only the length at once and leave rendering to the first request for
 * samples. The frame-count functions must therefore agree with the renderers, or the clip would be
 * cut or padded.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kTau = 6.283185307179586;

float envelopeAt(const Envelope& e, double t, double length) {
  double a = std::max(0.0f, e.attack), d = std::max(0.0f, e.decay), r = std::max(0.0f, e.release);
  const double total = a + d + r;
  // Stages longer than the tone are shrunk in proportion: attack 0.1, decay 0.1 and release 0.2 in
  // a tone of 0.2 s give k = 0.5, hence 0.05, 0.05 and 0.1.
  if (total > length && total > 0) {
    const double k = length / total;
    a *= k;
    d *= k;
    r *= k;
  }
  const double sustain = std::clamp(e.sustain, 0.0f, 1.0f);
  double level;
  // The strict comparisons also prevent a division by zero, as a stage of length 0 is never
  // entered.
  if (t < a)
    level = t / a;
  else if (t < a + d)
    level = 1.0 - (1.0 - sustain) * (t - a) / d;
  else
    level = sustain;
  const double releaseStart = length - r;
  // The release scales the level reached so far instead of replacing it, so it joins the earlier
  // stages without a jump.
  if (r > 0 && t > releaseStart) level *= std::max(0.0, (length - t) / r);
  return static_cast<float>(level);
}

struct Noise {
  // Must not be 0, from which xorshift never leaves; renderTone() replaces a zero seed by 1.
  uint32_t state;
  float next() {
    // xorshift32: tiny, and its own, so the noise never depends on the library.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state to -1..1; 2147483648, for instance, gives 0.
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

}  // namespace

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz and 57 gives 220 Hz.
float midiToFrequency(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

int toneFrames(const Tone& tone, int sampleRate) {
  // Written as a negated comparison so that a NaN length also yields 0 frames.
  if (sampleRate <= 0 || !(tone.seconds > 0)) return 0;
  return static_cast<int>(std::lround(tone.seconds * sampleRate));
}

std::vector<float> renderTone(const Tone& tone, int sampleRate) {
  const int count = toneFrames(tone, sampleRate);
  if (count == 0) return {};
  std::vector<float> out(static_cast<size_t>(count));
  // Taken from the rounded frame count, so the envelope ends with the samples actually produced.
  const double length = static_cast<double>(count) / sampleRate;
  const double f0 = std::max(1.0f, tone.frequency);
  // An end frequency of 0 or less means no glide. Otherwise the pitch moves by equal ratios: from
  // 440 to 880 Hz it is about 622 Hz halfway through.
  const double f1 = tone.endFrequency > 0 ? tone.endFrequency : f0;
  const double duty = std::clamp(tone.duty, 0.01f, 0.99f);
  Noise noise{tone.seed ? tone.seed : 1u};
  // Noise keeps one random value per cycle, so the tone's frequency sets how often the value
  // changes.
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
    // Phase is accumulated step by step, which keeps the wave continuous while the frequency
    // glides.
    phase += f / sampleRate;
    if (phase >= 1) {
      // Keeps the fraction, so no pitch error builds up; floor also covers a step of more than one
      // whole cycle.
      phase -= std::floor(phase);
      held = noise.next();
    }
  }
  return out;
}

SoundClip synthesize(std::string name, const Tone& tone, int sampleRate) {
  return {std::move(name), sampleRate, renderTone(tone, sampleRate)};
}

// The first part that has a clip sets the sample rate, and parts with another rate are left out,
// as nothing is resampled. Samples are read directly and not through data(), so parts must be
// clips made at once.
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
    // At 22050 Hz a part of 2205 samples offset by 0.5 s starts at 11025 and makes the clip at
    // least 13230 samples long.
    if (out.samples.size() < start + p.clip->samples.size()) out.samples.resize(start + p.clip->samples.size(), 0.0f);
    for (size_t i = 0; i < p.clip->samples.size(); ++i) out.samples[start + i] += p.clip->samples[i] * p.gain;
  }
  // Clamped only after all parts are added: 0.75 + 0.5 - 0.5 stays 0.75, where clamping after each
  // step would give 0.5.
  for (float& s : out.samples) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

SoundClip layerTones(std::string name, const std::vector<ToneLayer>& layers, int sampleRate) {
  if (sampleRate <= 0) return {std::move(name), sampleRate, {}};
  std::vector<SoundClip> parts;
  parts.reserve(layers.size());
  for (const ToneLayer& l : layers) parts.push_back(synthesize(name, l.tone, sampleRate));
  std::vector<MixPart> mixParts;
  mixParts.reserve(parts.size());
  // These are pointers into parts, so that vector must be complete before this loop and outlive
  // the mix() call.
  for (size_t i = 0; i < parts.size(); ++i) mixParts.push_back({&parts[i], layers[i].offsetSeconds, layers[i].gain});
  return mix(std::move(name), mixParts);
}

int layerFrames(const std::vector<ToneLayer>& layers, int sampleRate) {
  // As mix() grows its clip: every part reaches from its start, an empty one too.
  if (sampleRate <= 0) return 0;
  size_t frames = 0;
  for (const ToneLayer& l : layers) {
    const auto start = static_cast<size_t>(std::lround(std::max(0.0f, l.offsetSeconds) * sampleRate));
    frames = std::max(frames, start + static_cast<size_t>(toneFrames(l.tone, sampleRate)));
  }
  return static_cast<int>(frames);
}

ClipRef layerTonesLater(std::string name, std::vector<ToneLayer> layers, int sampleRate) {
  // Counted in its own statement, before layers is moved into the maker. The maker owns its data
  // because it may run on another thread after the caller has returned.
  const int frames = layerFrames(layers, sampleRate);
  return makeLaterClip(name, sampleRate, frames, [name, layers = std::move(layers), sampleRate] {
    return layerTones(name, layers, sampleRate).samples;
  });
}

// The longest voice sets the length, rests included, and shorter voices leave silence at the end.
// 16 beats at 120 per minute are 16 × 0.5 × 22050 = 176400 frames at 22050 Hz.
int musicLoopFrames(const std::vector<MusicVoice>& voices, float beatsPerMinute, int sampleRate) {
  if (!(beatsPerMinute > 0) || sampleRate <= 0) return 0;
  double longestBeats = 0;
  for (const auto& v : voices) {
    double beats = 0;
    for (const auto& n : v.notes) beats += std::max(0.0f, n.beats);
    longestBeats = std::max(longestBeats, beats);
  }
  return static_cast<int>(std::lround(longestBeats * (60.0 / beatsPerMinute) * sampleRate));
}

ClipRef musicLoopLater(std::string name, std::vector<MusicVoice> voices, float beatsPerMinute, int sampleRate) {
  const int frames = musicLoopFrames(voices, beatsPerMinute, sampleRate);
  return makeLaterClip(name, sampleRate, frames, [name, voices = std::move(voices), beatsPerMinute, sampleRate] {
    return musicLoop(name, voices, beatsPerMinute, sampleRate).samples;
  });
}

SoundClip musicLoop(std::string name, const std::vector<MusicVoice>& voices, float beatsPerMinute, int sampleRate) {
  SoundClip out{std::move(name), sampleRate, {}};
  if (!(beatsPerMinute > 0) || sampleRate <= 0) return out;
  const double secondsPerBeat = 60.0 / beatsPerMinute;
  out.samples.assign(static_cast<size_t>(musicLoopFrames(voices, beatsPerMinute, sampleRate)), 0.0f);
  for (const auto& v : voices) {
    double beat = 0;
    for (const auto& n : v.notes) {
      const double beats = std::max(0.0f, n.beats);
      // A negative note number is a rest: it adds no sound but still moves the beat on.
      if (n.midi >= 0 && beats > 0) {
        // Start and end on whole samples computed from the beat grid, so rounding never
        // accumulates along a voice.
        const auto start = static_cast<size_t>(std::lround(beat * secondsPerBeat * sampleRate));
        // At 130 beats per minute and 22050 Hz a beat is about 10176.92 samples, so the tenth
        // one-beat note ends at 101769; adding up rounded beats would give 101770.
        const auto end = static_cast<size_t>(std::lround((beat + beats) * secondsPerBeat * sampleRate));
        Tone t = v.tone;
        t.frequency = midiToFrequency(n.midi);
        t.endFrequency = 0;
        // Derived from the whole-sample span, so that toneFrames() rounds back to the same count
        // and the note meets the next one without gap or overlap.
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

// Reads through data(), so a clip made later is rendered here, on the calling thread.
float peakLevel(const SoundClip& clip) {
  float peak = 0;
  for (float s : clip.data()) peak = std::max(peak, std::abs(s));
  return peak;
}

float rmsLevel(const SoundClip& clip) {
  const std::vector<float>& samples = clip.data();
  // Avoids dividing by zero below. For scale, a square wave between -0.5 and 0.5 has level 0.5,
  // and a full sine about 0.707.
  if (samples.empty()) return 0;
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace platform

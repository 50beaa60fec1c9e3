// Synthesised clips: audible, the right length, repeatable, and shaped as asked.
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace platform {
namespace {

// Counts sign changes between neighbouring samples in [from, to); zero counts as positive. A pure
// tone gives about two per cycle, which makes the count a measure of pitch.
int zeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
  return n;
}

TEST(SynthTest, EveryWaveformIsAudibleAndAsLongAsAsked) {
  for (Waveform wave : {Waveform::Square, Waveform::Saw, Waveform::Triangle, Waveform::Sine, Waveform::Noise}) {
    for (float seconds : {0.05f, 0.3f, 1.0f}) {
      Tone t;
      t.wave = wave;
      // Noise gets a much higher frequency than the pitched waves, and the same loudness and
      // length limits apply to it.
      t.frequency = wave == Waveform::Noise ? 8000.0f : 330.0f;
      t.seconds = seconds;
      t.volume = 0.6f;
      const SoundClip c = synthesize("tone", t);
      // The length is rounded to the nearest frame, hence the one-frame tolerance on the duration
      // below.
      EXPECT_EQ(c.frameCount(), static_cast<int>(std::lround(seconds * kSynthSampleRate)));
      EXPECT_NEAR(c.duration(), seconds, 1.0 / kSynthSampleRate);
      EXPECT_GT(rmsLevel(c), 0.05f) << static_cast<int>(wave) << " " << seconds;
      EXPECT_LE(peakLevel(c), 0.6f + 1e-4f);
    }
  }
}

TEST(SynthTest, TheEnvelopeStartsAndEndsInSilence) {
  Tone t;
  t.wave = Waveform::Square;
  t.seconds = 0.2f;
  // The first two stages end at 0.06 s and the last begins at 0.15 s, so the middle sample, at 0.1
  // s, lies in the sustain.
  t.envelope = {0.01f, 0.05f, 0.5f, 0.05f};
  const auto s = renderTone(t);
  EXPECT_NEAR(s.front(), 0, 1e-3f);
  EXPECT_LT(std::abs(s.back()), 0.01f);
  // In the sustain the square sits at volume × sustain.
  EXPECT_NEAR(std::abs(s[s.size() / 2]), 0.5f * 0.5f, 1e-3f);
  // Envelope times longer than the tone are squeezed to fit, not cut.
  t.seconds = 0.05f;
  // The three times add up to 0.3 s on a tone of 0.05 s, yet the tone must keep its length and
  // stay audible.
  t.envelope = {0.1f, 0.1f, 0.5f, 0.1f};
  const auto squeezed = renderTone(t);
  EXPECT_EQ(squeezed.size(), static_cast<size_t>(std::lround(0.05 * kSynthSampleRate)));
  EXPECT_GT(peakLevel({"", kSynthSampleRate, squeezed}), 0.2f);
}

TEST(SynthTest, APitchSweepRisesAndNoiseRepeatsFromItsSeed) {
  Tone up;
  up.wave = Waveform::Sine;
  up.frequency = 200;
  up.endFrequency = 800;
  up.seconds = 1;
  // A flat envelope keeps the level constant over the whole sweep.
  up.envelope = {0, 0, 1, 0};
  const auto s = renderTone(up);
  const int early = zeroCrossings(s, 0, s.size() / 10);
  const int late = zeroCrossings(s, s.size() - s.size() / 10, s.size());
  // The two tenths lie 0.9 s apart, and the pitch grows fourfold in 1 s, so the ratio should be
  // near 4^0.9 ≈ 3.5, between the bounds 3 and 5.
  EXPECT_GT(late, early * 3);
  EXPECT_LT(late, early * 5);  // exponential: 4x the pitch at the end

  Tone noise;
  noise.wave = Waveform::Noise;
  noise.frequency = 22050;
  noise.seed = 7;
  const auto a = renderTone(noise);
  // The same recipe must give identical samples, not merely similar ones; only the seed changes
  // for the next check.
  EXPECT_EQ(a, renderTone(noise));
  noise.seed = 8;
  EXPECT_NE(a, renderTone(noise));
}

TEST(SynthTest, MixingOffsetsPartsAndClampsTheSum) {
  Tone loud;
  loud.wave = Waveform::Square;
  loud.volume = 0.9f;
  loud.seconds = 0.1f;
  // With a flat envelope the square stays at ±0.9 throughout, so the sums below can be worked out
  // exactly.
  loud.envelope = {0, 0, 1, 0};
  const SoundClip a = synthesize("a", loud);
  // Each part is a clip, an offset in seconds and a gain. Two copies overlap at 0 s; the third
  // starts at 0.2 s at half gain.
  const SoundClip m = mix("boom", {{&a, 0, 1}, {&a, 0, 1}, {&a, 0.2f, 0.5f}});
  // The latest part sets the length: 0.2 s offset + 0.1 s clip = 0.3 s.
  EXPECT_EQ(m.frameCount(), static_cast<int>(std::lround(0.3 * kSynthSampleRate)));
  EXPECT_FLOAT_EQ(peakLevel(m), 1.0f);  // 1.8 clamped
  EXPECT_FLOAT_EQ(m.samples[static_cast<size_t>(0.15 * kSynthSampleRate)], 0.0f);  // the gap
  // Inside the third part: 0.9 × 0.5 = 0.45. The absolute value is taken because the square may be
  // in either half of its cycle.
  EXPECT_NEAR(std::abs(m.samples[static_cast<size_t>(0.25 * kSynthSampleRate)]), 0.45f, 1e-4f);
}

TEST(SynthTest, AMusicLoopLastsExactlyItsBeatsAndRestsAreSilent) {
  MusicVoice melody;
  melody.tone.wave = Waveform::Triangle;
  melody.tone.volume = 0.3f;
  // A note is a pitch and a length in beats; the pitch -1 is a rest.
  melody.notes = {{60, 1}, {-1, 1}, {67, 0.5f}, {64, 0.5f}, {62, 1}};  // 4 beats
  MusicVoice bass;
  bass.tone.wave = Waveform::Square;
  bass.tone.volume = 0.2f;
  bass.notes = {{36, 2}};  // shorter voice: silence after it
  const float bpm = 120;
  const SoundClip loop = musicLoop("BgMusicClip", {melody, bass}, bpm);
  // The longest voice sets the length: 4 beats of 0.5 s at 120 bpm make 2 s.
  EXPECT_EQ(loop.frameCount(), static_cast<int>(std::lround(4 * 0.5 * kSynthSampleRate)));
  EXPECT_GT(rmsLevel(loop), 0.05f);
  // During the melody's rest (beat 2) only the bass sounds.
  const SoundClip bassOnly = musicLoop("bass", {bass}, bpm);
  // Two beats against four. The loop below reads bassOnly up to two beats, so a shorter clip must
  // stop the test here.
  ASSERT_EQ(bassOnly.frameCount(), loop.frameCount() / 2);
  const auto beat = static_cast<size_t>(0.5 * kSynthSampleRate);
  // An eighth of a beat is left out at either end, away from the neighbouring notes' edges; a step
  // of 37 samples keeps the number of checks small.
  for (size_t i = beat + beat / 8; i < 2 * beat - beat / 8; i += 37) EXPECT_FLOAT_EQ(loop.samples[i], bassOnly.samples[i]) << i;
  // Past the bass, beat 3 is the melody alone, and the loop fades to silence at its seam.
  const SoundClip melodyOnly = musicLoop("melody", {melody}, bpm);
  // This index is 2.5 beats in, half a beat after the bass has ended.
  EXPECT_FLOAT_EQ(loop.samples[5 * beat / 2], melodyOnly.samples[5 * beat / 2]);
  EXPECT_LT(std::abs(loop.samples.back()), 0.01f);
  EXPECT_NEAR(midiToFrequency(69), 440.0f, 1e-3f);
  // Twelve semitones above 69 is one octave, which doubles the frequency.
  EXPECT_NEAR(midiToFrequency(81), 880.0f, 1e-2f);
}

}  // namespace
}  // namespace platform

// Clips made later: the length worked out from the recipe is the length the samples have,
// the samples are those of the clip made at once, and a run without a device never makes
// them.
#include "platform/audio/recording_audio_output.h"
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

Tone tone(Waveform wave, float seconds, float frequency = 440, uint32_t seed = 1) {
  Tone t;
  t.wave = wave;
  t.seconds = seconds;
  t.frequency = frequency;
  t.endFrequency = frequency * 0.5f;
  t.seed = seed;
  return t;
}

TEST(SynthLaterTest, ALaterClipIsAsLongAndSoundsTheSameAsOneMadeAtOnce) {
  struct Case {
    std::string name;
    std::vector<ToneLayer> layers;
    int rate;
  };
  const std::vector<Case> cases{
      {"one tone", {{tone(Waveform::Square, 0.2f)}}, kSynthSampleRate},
      {"offsets and gains", {{tone(Waveform::Saw, 0.1f), 0, 1}, {tone(Waveform::Noise, 0.05f, 900, 7), 0.333f, 0.5f}},
       kSynthSampleRate},
      // An empty part still stretches the clip to its offset, as mixing does.
      {"empty part late", {{tone(Waveform::Sine, 0.1f)}, {tone(Waveform::Square, 0), 0.4f}}, kSynthSampleRate},
      {"negative offset", {{tone(Waveform::Triangle, 0.07f), -0.1f}}, 44100},
      {"odd rate", {{tone(Waveform::Square, 0.0123f), 0.0017f}}, 8001},
      {"nothing", {}, kSynthSampleRate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SoundClip now = layerTones(c.name, c.layers, c.rate);
    const ClipRef later = layerTonesLater(c.name, c.layers, c.rate);
    EXPECT_EQ(later->frameCount(), now.frameCount());
    EXPECT_EQ(later->sampleRate, c.rate);
    EXPECT_FALSE(later->ready() && later->frameCount() > 0);
    EXPECT_EQ(later->data(), now.samples);
    EXPECT_TRUE(later->ready());
  }

  MusicVoice lead;
  lead.tone.wave = Waveform::Square;
  lead.notes = {{60, 0.5f}, {-1, 0.25f}, {64, 1.25f}, {67, 0.33f}};
  MusicVoice bass;
  bass.tone.wave = Waveform::Triangle;
  bass.notes = {{36, 1}, {43, 1.5f}};
  for (float bpm : {97.0f, 112.0f, 0.0f}) {
    SCOPED_TRACE(bpm);
    const SoundClip now = musicLoop("music", {lead, bass}, bpm);
    const ClipRef later = musicLoopLater("music", {lead, bass}, bpm);
    EXPECT_EQ(later->frameCount(), now.frameCount());
    EXPECT_EQ(later->duration(), now.duration());
    EXPECT_EQ(later->data(), now.samples);
  }
}

TEST(SynthLaterTest, PlayingWithoutADeviceNeedsOnlyTheLength) {
  const ClipRef clip = layerTonesLater("hit", {{tone(Waveform::Noise, 0.1f, 1500, 3)}});
  RecordingAudioOutput out;
  const VoiceId voice = out.play(clip, 1, false);
  ASSERT_NE(voice, 0);
  out.advance(0.09);
  EXPECT_TRUE(out.isPlaying(voice));
  out.advance(0.02);
  EXPECT_FALSE(out.isPlaying(voice)) << "the voice ends after the clip's length";
  EXPECT_FALSE(clip->ready()) << "no samples were made";
  // A recipe of no length is no clip to play, as an empty clip made at once.
  EXPECT_EQ(out.play(layerTonesLater("silence", {}), 1, false), 0);
}

}  // namespace
}  // namespace platform

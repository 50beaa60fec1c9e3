// Sound synthesis for the game's sounds and music: no sample files. Everything here is
// deterministic (noise comes from its own seeded generator), so the same call gives the
// same samples on every machine. The ...Later forms give clips made later (SoundClip):
// their length is worked out from the recipe alone, and the samples are made only when
// something asks for them (a device playing the clip), never in a run without one.
//
// A tone is one waveform with an attack-decay-sustain-release envelope over its length and
// an optional pitch sweep (exponential, from `frequency` to `endFrequency`). Clips mix by
// summing and clamping to -1..1. A music loop is a few voices of notes over a tempo; its
// length is exactly the longest voice, so it loops without a seam.
#pragma once

#include "platform/audio/sound_clip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kSynthSampleRate = 22050;

enum class Waveform { Square, Saw, Triangle, Sine, Noise };

// Seconds for attack, decay and release; sustain is a level 0..1. When the three times do
// not fit in the tone they are shortened in proportion.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
};

struct Tone {
  Waveform wave = Waveform::Square;
  float frequency = 440;    // Hz; for noise, how often a new random value is drawn
  float endFrequency = 0;   // Hz at the end of a sweep; 0 keeps the pitch
  float seconds = 0.2f;
  float volume = 0.5f;      // peak level 0..1
  float duty = 0.5f;        // square waves: share of the period that is high
  Envelope envelope;
  uint32_t seed = 1;        // noise only
};

// round(seconds × sampleRate) samples.
std::vector<float> renderTone(const Tone& tone, int sampleRate = kSynthSampleRate);
SoundClip synthesize(std::string name, const Tone& tone, int sampleRate = kSynthSampleRate);

struct MixPart {
  const SoundClip* clip = nullptr;
  float offsetSeconds = 0;
  float gain = 1;
};
// Long enough for every part; parts must share the sample rate of the first one (others
// are skipped).
SoundClip mix(std::string name, const std::vector<MixPart>& parts);

// Tones laid over each other, each from its offset at its gain: the same as synthesizing
// each and mixing them.
struct ToneLayer {
  Tone tone{};
  float offsetSeconds = 0;
  float gain = 1;
};
SoundClip layerTones(std::string name, const std::vector<ToneLayer>& layers, int sampleRate = kSynthSampleRate);
ClipRef layerTonesLater(std::string name, std::vector<ToneLayer> layers, int sampleRate = kSynthSampleRate);

// A note by MIDI number (69 = A4 = 440 Hz), or a rest (-1), lasting `beats`.
struct Note {
  int midi = -1;
  float beats = 1;
};
struct MusicVoice {
  std::vector<Note> notes{};
  Tone tone{};  // waveform, volume, envelope and duty per note; frequency and length are the note's
};
SoundClip musicLoop(std::string name, const std::vector<MusicVoice>& voices, float beatsPerMinute,
                    int sampleRate = kSynthSampleRate);
ClipRef musicLoopLater(std::string name, std::vector<MusicVoice> voices, float beatsPerMinute,
                       int sampleRate = kSynthSampleRate);

// Lengths in samples, without making any: what renderTone, layerTones and musicLoop give.
int toneFrames(const Tone& tone, int sampleRate = kSynthSampleRate);
int layerFrames(const std::vector<ToneLayer>& layers, int sampleRate = kSynthSampleRate);
int musicLoopFrames(const std::vector<MusicVoice>& voices, float beatsPerMinute, int sampleRate = kSynthSampleRate);

float midiToFrequency(int midi);
float peakLevel(const SoundClip& clip);
float rmsLevel(const SoundClip& clip);

}  // namespace platform

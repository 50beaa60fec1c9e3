// The game's sounds, described once at first use and synthesised when first heard (a run
// without an audio device never synthesises them). Each event has its own voice so that a
// player can tell by ear what happened: bright square blips for the interface, saw sweeps
// for energy weapons, noise for blasts and flames, and a short chiptune loop for music.
#include "platform/audio/synth.h"
#include "platform/engine/engine.h"
#include "scenes/feedback_content.h"
#include "scenes/tuning/feedback.h"

#include <fmt/format.h>

#include <map>
#include <string>

namespace scenes {

namespace {

using platform::Envelope;
using platform::Tone;
using platform::Waveform;

constexpr int kRate = tuning::feedback::kSampleRate;

Tone tone(Waveform wave, float from, float to, float seconds, float volume, Envelope env = {}, float duty = 0.5f,
          uint32_t seed = 1) {
  return Tone{.wave = wave, .frequency = from, .endFrequency = to, .seconds = seconds, .volume = volume,
              .duty = duty, .envelope = env, .seed = seed};
}

// Several tones laid over each other at offsets (seconds).
using Layer = platform::ToneLayer;
platform::ClipRef layered(const std::string& name, std::vector<Layer> layers) {
  return platform::layerTonesLater(name, std::move(layers), kRate);
}

float hz(int midi) { return platform::midiToFrequency(midi); }

const Envelope kBlip{.attack = 0.002f, .decay = 0.03f, .sustain = 0.3f, .release = 0.015f};
const Envelope kPluck{.attack = 0.003f, .decay = 0.06f, .sustain = 0.5f, .release = 0.04f};
const Envelope kBlast{.attack = 0.002f, .decay = 0.15f, .sustain = 0.35f, .release = 0.3f};
const Envelope kHold{.attack = 0.01f, .decay = 0.05f, .sustain = 0.8f, .release = 0.15f};
const Envelope kSwell{.attack = 0.08f, .decay = 0.1f, .sustain = 0.7f, .release = 0.2f};
// Loops start and end at full level so that they repeat without a dip.
const Envelope kLoop{.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f};

platform::ClipRef arpeggio(const std::string& name, Waveform wave, std::initializer_list<int> notes, float step, float last,
                   float volume, float duty = 0.5f) {
  std::vector<Layer> layers;
  float at = 0;
  size_t i = 0;
  for (int midi : notes) {
    const bool isLast = ++i == notes.size();
    layers.push_back({tone(wave, hz(midi), 0, isLast ? last : step * 1.2f, volume, kPluck, duty), at});
    at += step;
  }
  return layered(name, layers);
}

// The background loop: A minor, F, C, G, two bars each, lead arpeggios over a bass line
// and off-beat hats. 32 beats; the clip's length is exactly the loop.
platform::ClipRef music() {
  struct Chord {
    int root;   // bass, MIDI
    int tones[4];  // lead: root, third, fifth, octave
  };
  const Chord chords[] = {{45, {69, 72, 76, 81}}, {41, {65, 69, 72, 77}}, {48, {72, 76, 79, 84}}, {43, {67, 71, 74, 79}}};
  // Sixteen eighths over two bars; -1 rests.
  const int pattern[16] = {0, 1, 2, 1, 3, 2, 1, 2, 3, 2, 1, 0, 1, -1, -1, 2};
  platform::MusicVoice lead{.notes = {},
                            .tone = tone(Waveform::Square, 0, 0, 0, 0.16f, kPluck, 0.25f)};
  platform::MusicVoice bass{.notes = {}, .tone = tone(Waveform::Triangle, 0, 0, 0, 0.32f, kPluck)};
  platform::MusicVoice hats{.notes = {},
                            .tone = tone(Waveform::Noise, 0, 0, 0, 0.07f,
                                         Envelope{.attack = 0.001f, .decay = 0.03f, .sustain = 0.0f, .release = 0.01f})};
  const int bars = tuning::feedback::kMusicBars;
  for (int c = 0; c < bars / 2; ++c) {
    const Chord& chord = chords[c % 4];
    for (int step : pattern) lead.notes.push_back({step < 0 ? -1 : chord.tones[step], 0.5f});
    for (int beat = 0; beat < 8; ++beat) bass.notes.push_back({chord.root + (beat % 2 == 1 ? 12 : 0), 1.0f});
    for (int beat = 0; beat < 8; ++beat) {
      hats.notes.push_back({-1, 0.5f});
      hats.notes.push_back({120, 0.5f});
    }
  }
  return platform::musicLoopLater("music", {lead, bass, hats}, tuning::feedback::kMusicTempo, kRate);
}

std::map<std::string, platform::ClipRef, std::less<>> buildClips() {
  using W = Waveform;
  std::map<std::string, platform::ClipRef, std::less<>> clips;
  auto put = [&clips](platform::ClipRef clip) {
    std::string name = clip->name;
    clips.emplace(std::move(name), std::move(clip));
  };

  put(layered("tap", {{tone(W::Square, 1320, 990, 0.05f, 0.35f, kBlip, 0.25f)}}));
  // A card that cannot be played now: low and soft, so that it reads as "not now".
  put(layered("refused", {{tone(W::Triangle, 262, 196, 0.14f, 0.18f, kPluck)}}));
  put(arpeggio("upgrade", W::Square, {84, 88, 91, 96}, 0.07f, 0.22f, 0.3f, 0.25f));
  put(layered("win", {{tone(W::Square, hz(79), 0, 0.13f, 0.3f, kPluck)},
                      {tone(W::Square, hz(84), 0, 0.13f, 0.3f, kPluck), 0.12f},
                      {tone(W::Square, hz(88), 0, 0.13f, 0.3f, kPluck), 0.24f},
                      {tone(W::Square, hz(91), 0, 0.13f, 0.3f, kPluck), 0.36f},
                      {tone(W::Square, hz(96), 0, 0.6f, 0.3f, kHold, 0.25f), 0.48f},
                      {tone(W::Triangle, hz(48), 0, 1.0f, 0.35f, kHold), 0.0f}}));
  put(layered("lose", {{tone(W::Saw, 392, 196, 0.7f, 0.3f, kHold)},
                       {tone(W::Square, 311, 147, 0.7f, 0.2f, kHold, 0.3f), 0.12f}}));
  put(layered("confetti", {{tone(W::Noise, 9000, 0, 0.05f, 0.25f, kBlip, 0.5f, 11)},
                           {tone(W::Square, hz(96), 0, 0.06f, 0.15f, kBlip, 0.125f), 0.03f},
                           {tone(W::Noise, 9000, 0, 0.05f, 0.25f, kBlip, 0.5f, 12), 0.09f},
                           {tone(W::Square, hz(100), 0, 0.06f, 0.15f, kBlip, 0.125f), 0.12f},
                           {tone(W::Noise, 9000, 0, 0.05f, 0.25f, kBlip, 0.5f, 13), 0.18f},
                           {tone(W::Square, hz(103), 0, 0.08f, 0.15f, kBlip, 0.125f), 0.21f}}));
  put(layered("card_play", {{tone(W::Noise, 3000, 0, 0.14f, 0.2f, kSwell, 0.5f, 21)},
                            {tone(W::Square, 660, 1320, 0.08f, 0.25f, kBlip, 0.25f), 0.03f}}));
  put(layered("prefire", {{tone(W::Saw, 110, 440, 0.35f, 0.3f, kSwell)}}));
  put(layered("launch", {{tone(W::Noise, 900, 200, 0.28f, 0.4f, kBlast, 0.5f, 31)},
                         {tone(W::Square, 220, 55, 0.2f, 0.35f, kPluck)}}));
  put(layered("cannon", {{tone(W::Noise, 600, 150, 0.4f, 0.5f, kBlast, 0.5f, 41)},
                         {tone(W::Square, 110, 40, 0.28f, 0.45f, kPluck)}}));
  put(layered("laser", {{tone(W::Saw, 1800, 300, 0.25f, 0.3f, kPluck)},
                        {tone(W::Square, 2400, 600, 0.2f, 0.15f, kPluck, 0.125f)}}));
  put(layered("flame", {{tone(W::Noise, 2500, 1200, 0.6f, 0.3f, kSwell, 0.5f, 51)},
                        {tone(W::Noise, 400, 0, 0.6f, 0.2f, kSwell, 0.5f, 52)}}));
  put(layered("gear", {{tone(W::Square, 180, 0, 0.03f, 0.3f, kBlip, 0.1f)},
                       {tone(W::Square, 200, 0, 0.03f, 0.3f, kBlip, 0.1f), 0.05f},
                       {tone(W::Square, 220, 0, 0.03f, 0.3f, kBlip, 0.1f), 0.10f},
                       {tone(W::Saw, 300, 520, 0.22f, 0.2f, kPluck), 0.12f}}));
  put(layered("explosion", {{tone(W::Noise, 400, 80, 0.9f, 0.42f, kBlast, 0.5f, 61)},
                            {tone(W::Noise, 120, 0, 0.9f, 0.3f, kBlast, 0.5f, 62)},
                            {tone(W::Square, 80, 30, 0.5f, 0.25f, kBlast)}}));
  put(layered("hit", {{tone(W::Noise, 1500, 500, 0.12f, 0.4f, kBlip, 0.5f, 71)},
                      {tone(W::Square, 200, 90, 0.1f, 0.3f, kBlip)}}));
  put(layered("zap", {{tone(W::Noise, 5000, 0, 0.35f, 0.25f, kPluck, 0.5f, 81)},
                      {tone(W::Saw, 70, 0, 0.35f, 0.3f, kPluck)},
                      {tone(W::Square, 1200, 1500, 0.3f, 0.12f, kPluck, 0.1f)}}));
  put(layered("blaster", {{tone(W::Square, 1500, 380, 0.12f, 0.3f, kPluck, 0.25f)},
                          {tone(W::Noise, 3000, 800, 0.08f, 0.18f, kBlip, 0.5f, 85)}}));
  // The heroes: the archer's bolt whistles off the string, the wizard's orb hums and rises.
  put(layered("arrow", {{tone(W::Noise, 6000, 2500, 0.14f, 0.22f, kPluck, 0.5f, 87)},
                        {tone(W::Triangle, 900, 1400, 0.1f, 0.18f, kBlip)}}));
  put(layered("spell", {{tone(W::Triangle, 330, 990, 0.3f, 0.22f, kSwell)},
                        {tone(W::Square, 660, 1980, 0.25f, 0.08f, kPluck, 0.125f), 0.04f}}));
  // Loops: whole seconds of a steady sound, played with loop on by the units and drones.
  put(layered("engine", {{tone(W::Saw, 55, 0, 1.0f, 0.25f, kLoop)},
                         {tone(W::Square, 82.5f, 0, 1.0f, 0.1f, kLoop, 0.3f)}}));
  put(layered("wings", {{tone(W::Noise, 250, 0, 1.0f, 0.2f, kLoop, 0.5f, 91)},
                        {tone(W::Square, 110, 0, 1.0f, 0.08f, kLoop, 0.3f)}}));
  put(layered("bomb", {{tone(W::Triangle, 1400, 500, 0.6f, 0.25f, kHold)}}));
  put(arpeggio("heal", W::Triangle, {72, 76, 79, 84}, 0.08f, 0.35f, 0.3f));
  put(music());
  return clips;
}

const std::map<std::string, platform::ClipRef, std::less<>>& clips() {
  static const auto all = buildClips();
  return all;
}

}  // namespace

platform::ClipRef soundClip(std::string_view name) {
  const auto& all = clips();
  if (auto it = all.find(name); it != all.end()) return it->second;
  if (platform::Engine* e = platform::Engine::current()) e->log().error(fmt::format("Unknown sound clip: {}", name));
  return nullptr;
}

const std::vector<std::string_view>& soundClipNames() {
  static const std::vector<std::string_view> names{
      "tap",   "refused", "upgrade", "win",   "lose",  "confetti", "card_play", "prefire", "launch", "cannon",
      "laser", "flame",   "gear",    "explosion", "hit", "zap", "blaster", "arrow", "spell", "engine", "wings",
      "bomb",  "heal",    "music"};
  return names;
}

}  // namespace scenes

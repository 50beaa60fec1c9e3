#include "platform/sdl/mixer_audio_output.h"

#include "platform/audio/preparing_audio_output.h"
#include "platform/sdl/quiet_alsa.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace platform::sdl {

namespace {
constexpr int kChannels = 32;  // voices at once; a match rarely has more than a dozen
}

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::open(std::string* why) {
  // Without a sound card ALSA prints its search to stderr; the caller logs one line instead.
  quietAlsaErrors();
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (why) *why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioOutput> out(new MixerAudioOutput());
  Uint16 format = 0;
  const int opened = Mix_QuerySpec(&out->rate_, &format, &out->channels_);
  out->format_ = format;
  // The mixer is one per process. A second output open at the same time (a replay's engine
  // beside the game's) takes the channels above the first one's, so that neither plays on,
  // pauses, halts or counts a voice of the other.
  out->first_ = opened > 1 ? Mix_AllocateChannels(-1) : 0;
  const int n = Mix_AllocateChannels(out->first_ + kChannels) - out->first_;
  out->channelVoice_.assign(static_cast<size_t>(std::max(n, 0)), 0);
  out->channelVolume_.assign(static_cast<size_t>(std::max(n, 0)), 1.0f);
  return out;
}

MixerAudioOutput::~MixerAudioOutput() {
  haltOwnChannels();
  for (auto& [key, c] : chunks_)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  // The topmost channels go back; lower ones stay while an output below still uses them.
  const int last = first_ + static_cast<int>(channelVoice_.size());
  if (first_ > 0 && Mix_AllocateChannels(-1) == last) Mix_AllocateChannels(first_);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioOutput::chunkFor(const ClipRef& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
  const std::vector<float>& samples = clip->data();
  if (clip->sampleRate <= 0 || samples.empty()) return nullptr;
  // SDL converts rate, channels and sample format in one go from the clip's mono floats.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate, format_, static_cast<Uint8>(channels_), rate_) < 0)
    return nullptr;
  const int srcBytes = static_cast<int>(samples.size() * sizeof(float));
  std::vector<unsigned char> buffer(static_cast<size_t>(srcBytes) * std::max(1, cvt.len_mult));
  std::memcpy(buffer.data(), samples.data(), static_cast<size_t>(srcBytes));
  cvt.buf = buffer.data();
  cvt.len = srcBytes;
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  // The conversion needs room for its widest stage (len_mult times the clip); the chunk
  // keeps only what it plays, for as long as the clip may sound again.
  buffer.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : srcBytes));
  buffer.shrink_to_fit();
  Chunk c{clip, std::move(buffer), nullptr};
  c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
  if (!c.chunk) return nullptr;
  return chunks_.emplace(clip.get(), std::move(c)).first->second.chunk;
}

void MixerAudioOutput::dropUnusedChunks() {
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    bool inUse = it->second.clip.use_count() > 1;
    for (int ch = first_; !inUse && ch < first_ + static_cast<int>(channelVoice_.size()); ++ch)
      inUse = Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk;
    if (inUse) {
      ++it;
      continue;
    }
    Mix_FreeChunk(it->second.chunk);
    it = chunks_.erase(it);
  }
}

VoiceId MixerAudioOutput::play(const ClipRef& clip, float volume, bool loop) {
  if (!clip || clip->frameCount() == 0) return 0;
  if (chunks_.size() > 64) dropUnusedChunks();
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return 0;
  int free = -1;
  for (int ch = first_; free < 0 && ch < first_ + static_cast<int>(channelVoice_.size()); ++ch)
    if (!Mix_Playing(ch)) free = ch;
  if (free < 0) return 0;  // every channel busy
  const int channel = Mix_PlayChannel(free, chunk, loop ? -1 : 0);
  if (channel != free) return 0;
  if (paused_) Mix_Pause(channel);
  const VoiceId id = nextVoice_++;
  if (const VoiceId old = channelVoice_[slot(channel)]) voiceChannel_.erase(old);
  channelVoice_[slot(channel)] = id;
  channelVolume_[slot(channel)] = std::clamp(volume, 0.0f, 1.0f);
  voiceChannel_[id] = channel;
  applyVolume(channel);
  return id;
}

void MixerAudioOutput::applyVolume(int channel) {
  const float v = channelVolume_[slot(channel)] * master_;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerAudioOutput::stop(VoiceId voice) {
  const auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return;
  if (channelVoice_[slot(it->second)] == voice) {
    Mix_HaltChannel(it->second);
    channelVoice_[slot(it->second)] = 0;
  }
  voiceChannel_.erase(it);
}

void MixerAudioOutput::haltOwnChannels() {
  for (int ch = first_; ch < first_ + static_cast<int>(channelVoice_.size()); ++ch) Mix_HaltChannel(ch);
}

void MixerAudioOutput::stopAll() {
  haltOwnChannels();
  std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
  voiceChannel_.clear();
}

bool MixerAudioOutput::isPlaying(VoiceId voice) const {
  const auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return false;
  // A paused channel still counts: it will go on when resumed.
  return channelVoice_[slot(it->second)] == voice && Mix_Playing(it->second) != 0;
}

void MixerAudioOutput::setVolume(VoiceId voice, float volume) {
  const auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end() || channelVoice_[slot(it->second)] != voice) return;
  channelVolume_[slot(it->second)] = std::clamp(volume, 0.0f, 1.0f);
  applyVolume(it->second);
}

void MixerAudioOutput::pauseAll() {
  paused_ = true;
  for (int ch = first_; ch < first_ + static_cast<int>(channelVoice_.size()); ++ch) Mix_Pause(ch);
}

void MixerAudioOutput::resumeAll() {
  paused_ = false;
  for (int ch = first_; ch < first_ + static_cast<int>(channelVoice_.size()); ++ch) Mix_Resume(ch);
}

void MixerAudioOutput::setMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  for (int ch = first_; ch < first_ + static_cast<int>(channelVoice_.size()); ++ch) applyVolume(ch);
}

std::unique_ptr<AudioOutput> makeDeviceAudioOutput(std::string* note) {
  std::string why;
  // Clips made later get their samples on a worker, so a first play never holds a frame.
  if (auto out = MixerAudioOutput::open(&why)) return std::make_unique<PreparingAudioOutput>(std::move(out));
  // The device is the process's: a run that makes engine after engine (a replay beside the
  // game, the next match) says it once.
  static std::atomic<bool> said{false};
  if (note && !said.exchange(true)) *note = "No audio device (" + why + "); the game plays silently.";
  return makeSilentAudioOutput();
}

}  // namespace platform::sdl

// The SDL2_mixer output under the dummy audio driver: voices start, stop and pause as the
// audio interface promises, and no device means silence, not a failure.
#include "platform/sdl/mixer_audio_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

platform::ClipRef tone(const std::string& name, double seconds) {
  platform::SoundClip c;
  c.name = name;
  c.sampleRate = 22050;
  for (int i = 0; i < static_cast<int>(seconds * c.sampleRate); ++i)
    c.samples.push_back(0.3f * static_cast<float>(std::sin(i * 0.05)));
  return platform::makeClip(std::move(c));
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string why;
    out_ = platform::sdl::MixerAudioOutput::open(&why);
    if (!out_) GTEST_SKIP() << "no audio device even with the dummy driver: " << why;
  }
  std::unique_ptr<platform::sdl::MixerAudioOutput> out_;
};

TEST_F(MixerTest, VoicesPlayStopAndIgnoreUnknownIds) {
  const auto music = tone("music", 2.0);
  const auto shot = tone("shot", 1.0);
  const platform::VoiceId m = out_->play(music, 0.5f, true);
  const platform::VoiceId s = out_->play(shot, 1.0f, false);
  ASSERT_NE(m, 0);
  ASSERT_NE(s, 0);
  EXPECT_NE(m, s);
  EXPECT_TRUE(out_->isPlaying(m));
  EXPECT_TRUE(out_->isPlaying(s));
  out_->stop(s);
  EXPECT_FALSE(out_->isPlaying(s));
  EXPECT_TRUE(out_->isPlaying(m));
  // Stale and unknown ids change nothing.
  out_->stop(s);
  out_->stop(9999);
  out_->setVolume(9999, 0.2f);
  EXPECT_FALSE(out_->isPlaying(9999));
  EXPECT_TRUE(out_->isPlaying(m));
  // Every clip is converted once, whatever the number of plays.
  out_->play(shot, 1.0f, false);
  out_->play(shot, 1.0f, false);
  EXPECT_EQ(out_->cachedClips(), 2u);
  out_->stopAll();
  EXPECT_FALSE(out_->isPlaying(m));
}

TEST_F(MixerTest, EmptyClipsGiveNoVoice) {
  EXPECT_EQ(out_->play(nullptr, 1, false), 0);
  EXPECT_EQ(out_->play(platform::makeClip({}), 1, false), 0);
}

TEST_F(MixerTest, PauseHoldsVoicesAndTheirIds) {
  const platform::VoiceId m = out_->play(tone("music", 2.0), 1.0f, true);
  out_->pauseAll();
  EXPECT_TRUE(out_->paused());
  EXPECT_TRUE(out_->isPlaying(m)) << "a held voice goes on after resumeAll";
  // A voice started while paused waits too.
  const platform::VoiceId later = out_->play(tone("shot", 1.0), 1.0f, false);
  EXPECT_TRUE(out_->isPlaying(later));
  out_->resumeAll();
  EXPECT_FALSE(out_->paused());
  EXPECT_TRUE(out_->isPlaying(m));
  out_->setMasterVolume(3.0f);
  EXPECT_FLOAT_EQ(out_->masterVolume(), 1.0f);
}

// A replay's engine opens a second output beside the game's: the mixer is one, but neither
// output pauses, stops or closes the other's voices, and the first plays on after the second
// has gone.
TEST_F(MixerTest, TwoOutputsAtOnceKeepToTheirOwnVoices) {
  const platform::VoiceId music = out_->play(tone("music", 2.0), 1.0f, true);
  ASSERT_NE(music, 0);
  out_->pauseAll();
  {
    auto beside = platform::sdl::MixerAudioOutput::open();
    ASSERT_TRUE(beside);
    const platform::VoiceId shot = beside->play(tone("shot", 1.0), 1.0f, true);
    ASSERT_NE(shot, 0);
    EXPECT_TRUE(beside->isPlaying(shot));
    EXPECT_FALSE(beside->paused()) << "the first output's pause is its own";
    beside->stopAll();
    EXPECT_FALSE(beside->isPlaying(shot));
    EXPECT_TRUE(out_->isPlaying(music)) << "the other output's stopAll left the music alone";
    beside->play(tone("shot", 1.0), 1.0f, true);
  }
  EXPECT_TRUE(out_->isPlaying(music)) << "closing the second output left the first one's voice";
  out_->resumeAll();
  EXPECT_TRUE(out_->isPlaying(music));
  const platform::VoiceId next = out_->play(tone("shot", 1.0), 1.0f, false);
  EXPECT_NE(next, 0) << "the device is still open for the first output";
  EXPECT_TRUE(out_->isPlaying(next));
}

// Each test runs in a process of its own (ctest), so this is the process's first try.
TEST(DeviceAudioOutputTest, NoDeviceMeansSilenceWithOneNoteAProcess) {
  // An audio driver that does not exist stands for a machine without sound.
  const char* old = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string note, second;
  auto out = platform::sdl::makeDeviceAudioOutput(&note);
  // The next engine of the same run (a replay beside the game) tries again, silently.
  auto again = platform::sdl::makeDeviceAudioOutput(&second);
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(out);
  ASSERT_TRUE(again);
  EXPECT_FALSE(note.empty());
  EXPECT_TRUE(second.empty()) << second;
  EXPECT_EQ(note.find('\n'), std::string::npos);
  EXPECT_NE(out->play(platform::makeClip({"beep", 22050, std::vector<float>(100, 0.1f)}), 1, false), 0)
      << "the silent output still keeps voices";
}

// The device output the window uses: a clip made later reaches the device once its samples
// are made, in the frame after, and plays for its length.
TEST(DeviceAudioOutputTest, AClipMadeLaterPlaysOnTheDeviceOnceMade) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string note;
  auto out = platform::sdl::makeDeviceAudioOutput(&note);
  ASSERT_TRUE(out);
  if (!note.empty()) GTEST_SKIP() << "no audio device even with the dummy driver: " << note;
  const platform::ClipRef later = platform::makeLaterClip("hum", 22050, 22050, [] {
    std::vector<float> s(22050);
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * static_cast<float>(std::sin(static_cast<double>(i) * 0.05));
    return s;
  });
  const platform::VoiceId voice = out->play(later, 1, true);
  ASSERT_NE(voice, 0);
  EXPECT_TRUE(out->isPlaying(voice));
  (void)later->data();  // waits for the worker
  out->advance(0.01);
  EXPECT_TRUE(out->isPlaying(voice)) << "started on the device";
  out->stop(voice);
  EXPECT_FALSE(out->isPlaying(voice));
}

}  // namespace

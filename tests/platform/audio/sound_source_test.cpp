// Sound sources through the engine's (silent, recording) audio output.
#include "platform/audio/sound_source.h"

#include "platform/audio/recording_audio_output.h"
#include "platform/audio/synth.h"
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Each test builds sources in a real engine and reads the effect from its recording output. Time
// passes for voices either through output->advance() or by running the engine.
class SoundSourceTest : public ::testing::Test {
 protected:
  // The cast may give null if the engine's output is of another kind; the first test asserts that
  // it does not.
  SoundSourceTest() : output(asRecording(engine.audio())) {}
  static ClipRef clip(const std::string& name, float seconds) {
    Tone t;
    t.seconds = seconds;
    return makeClip(synthesize(name, t));
  }
  // Each call makes a node of its own, so two sources in one test do not share voices or flags.
  SoundSource& source(ClipRef c) {
    Node& n = engine.world().createNode("speaker");
    auto& s = n.add<SoundSource>();
    s.clip = std::move(c);
    return s;
  }
  // Declared before output, whose initialiser uses it; output only points at the engine's object
  // and does not own it.
  Engine engine;
  RecordingAudioOutput* output;
};

TEST_F(SoundSourceTest, TheSilentOutputRecordsEveryPlay) {
  ASSERT_NE(output, nullptr);
  auto& s = source(clip("Fireclip", 0.2f));
  s.volume = 0.5f;
  s.play();
  s.playOneShot(clip("PreFire", 0.1f), 0.5f);
  EXPECT_EQ(output->played(), (std::vector<std::string>{"Fireclip", "PreFire"}));
  // The one-shot's own volume is multiplied by the source's: 0.5 × 0.5 = 0.25.
  EXPECT_FLOAT_EQ(output->records()[1].volume, 0.25f);
  EXPECT_TRUE(s.isPlaying());
}

// A plain function pointer is enough, since the lambdas below capture nothing.
struct SilencedCase {
  const char* name;
  void (*silence)(SoundSource&);
};

TEST_F(SoundSourceTest, ADisabledOrInactiveSourcePlaysNothing) {
  const SilencedCase cases[] = {
      {"disabled", [](SoundSource& s) { s.setEnabled(false); }},
      {"inactive node", [](SoundSource& s) { s.node().setActive(false); }},
      {"no clip", [](SoundSource& s) { s.clip.reset(); }},
  };
  for (const auto& c : cases) {
    auto& s = source(clip(c.name, 0.2f));
    c.silence(s);
    s.play();
    // A one-shot brings its own clip, so a missing main clip does not stop it, while a disabled
    // source or inactive node does.
    s.playOneShot(clip("one-shot", 0.1f));
    EXPECT_FALSE(s.isPlaying()) << c.name;
  }
  // Only the no-clip case may play its one-shot.
  EXPECT_EQ(output->played(), (std::vector<std::string>{"one-shot"}));
}

TEST_F(SoundSourceTest, DisablingStopsWhatPlaysAndPlayOnAwakeFollowsTheEnabledFlag) {
  // A unit's running sound: looping, started and stopped by enabling its source.
  auto& s = source(clip("TankRun", 0.5f));
  s.loop = true;
  s.playOnAwake = true;
  // playOnAwake was set after the component was added, so the source is switched off and on again
  // to give the flag an enabling to act on.
  s.setEnabled(false);
  s.setEnabled(true);
  EXPECT_TRUE(s.isPlaying());
  s.playOneShot(clip("hit", 1.0f));
  // The looping main voice and the one-shot sound side by side; disabling must end both.
  EXPECT_EQ(output->activeVoices(), 2);
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(output->activeVoices(), 0);
  // The sound was started once, by the enabling, and not again by the one-shot or the disabling.
  EXPECT_EQ(output->count("TankRun"), 1);
}

TEST_F(SoundSourceTest, AClipEndsAfterItsDurationUnlessItLoops) {
  auto& once = source(clip("click", 0.25f));
  auto& looped = source(clip("music", 0.25f));
  looped.loop = true;
  once.play();
  looped.play();
  // 0.2 s is short of the 0.25 s clip; the next 0.1 s takes it to 0.3 s, past the end.
  output->advance(0.2);
  EXPECT_TRUE(once.isPlaying());
  output->advance(0.1);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(looped.isPlaying());

  // Pausing holds the voice where it is.
  once.play();
  output->pauseAll();
  // Four times the clip's length passes while paused without ending it. After resuming, 0.3 s is
  // enough to finish the 0.25 s.
  output->advance(1.0);
  EXPECT_TRUE(once.isPlaying());
  output->resumeAll();
  output->advance(0.3);
  EXPECT_FALSE(once.isPlaying());
}

TEST_F(SoundSourceTest, PlayRestartsTheMainVoiceAndStopEndsItWithItsOneShots) {
  // The interface sound player: a new sound cuts off the one that is playing.
  auto& s = source(clip("win", 2.0f));
  s.play();
  // Taken before the clip is swapped, so the first voice can be asked about after the second
  // play().
  const VoiceId first = output->records().back().voice;
  s.clip = clip("lose", 2.0f);
  s.play();
  EXPECT_FALSE(output->isPlaying(first));
  s.playOneShot(clip("confetti", 2.0f));
  s.stop();
  EXPECT_EQ(output->activeVoices(), 0);
  EXPECT_EQ(output->played(), (std::vector<std::string>{"win", "lose", "confetti"}));
}

TEST_F(SoundSourceTest, DestroyingTheNodeStopsItsSounds) {
  auto& s = source(clip("drone", 1.0f));
  // Looping, so the voice cannot end by itself and hide a missing stop.
  s.loop = true;
  s.play();
  engine.world().destroy(s.node());
  // Destruction takes effect at the end of a frame, so one frame of 1/120 s must run first.
  engine.runFor(1.0 / 120.0);
  EXPECT_EQ(output->activeVoices(), 0);
}

}  // namespace
}  // namespace platform

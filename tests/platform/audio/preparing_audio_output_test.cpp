// The device's wrapper: a clip whose samples are not made yet never holds up play(); its
// voice starts once they are, and behaves as a voice meanwhile.
#include "platform/audio/preparing_audio_output.h"
#include "platform/audio/recording_audio_output.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

namespace platform {
namespace {

struct PreparingFixture : testing::Test {
  PreparingFixture() {
    auto inner = std::make_unique<RecordingAudioOutput>();
    recorder = inner.get();
    out = std::make_unique<PreparingAudioOutput>(std::move(inner));
  }
  // A later clip whose maker waits until the test lets it go.
  ClipRef heldClip(const char* name) {
    return makeLaterClip(name, 100, 50, [gate = gate] {
      gate->wait();
      return std::vector<float>(50, 0.25f);
    });
  }
  void release() {
    if (!released) open.set_value();
    released = true;
  }
  ~PreparingFixture() override { release(); }  // a failed check must not leave the worker waiting

  bool released = false;
  std::promise<void> open;
  std::shared_ptr<std::shared_future<void>> gate = std::make_shared<std::shared_future<void>>(open.get_future().share());
  RecordingAudioOutput* recorder = nullptr;
  std::unique_ptr<PreparingAudioOutput> out;
};

TEST_F(PreparingFixture, AVoiceWaitsForItsSamplesThenStartsWithItsLatestVolume) {
  const ClipRef music = heldClip("music");
  const VoiceId voice = out->play(music, 0.5f, true);  // returns while the samples are being made
  ASSERT_NE(voice, 0);
  EXPECT_TRUE(out->isPlaying(voice));
  out->setVolume(voice, 0.2f);
  out->advance(0.01);
  EXPECT_EQ(recorder->count("music"), 0);
  EXPECT_EQ(out->waitingVoices(), 1);

  release();
  (void)music->data();  // waits for the worker
  out->advance(0.01);
  ASSERT_EQ(recorder->count("music"), 1);
  EXPECT_FLOAT_EQ(recorder->records().back().volume, 0.2f);
  EXPECT_TRUE(recorder->records().back().loop);
  EXPECT_TRUE(out->isPlaying(voice));
  out->stop(voice);
  EXPECT_FALSE(out->isPlaying(voice));
  EXPECT_EQ(recorder->activeVoices(), 0);
}

TEST_F(PreparingFixture, StoppedBeforeItsSamplesAreMadeItNeverStarts) {
  const ClipRef a = heldClip("a");
  const ClipRef b = heldClip("b");
  const VoiceId first = out->play(a, 1, false);
  out->play(b, 1, false);
  out->stop(first);
  EXPECT_FALSE(out->isPlaying(first));
  const VoiceId third = out->play(a, 1, false);
  out->stopAll();
  EXPECT_FALSE(out->isPlaying(third));
  release();
  (void)a->data();
  (void)b->data();
  out->advance(0.01);
  EXPECT_TRUE(recorder->played().empty());
}

TEST_F(PreparingFixture, ReadyClipsStartAtOnceAndEmptyOnesNotAtAll) {
  const ClipRef ready = makeClip({.name = "tap", .sampleRate = 100, .samples = std::vector<float>(10, 0.1f)});
  const VoiceId voice = out->play(ready, 1, false);
  EXPECT_EQ(recorder->count("tap"), 1);
  EXPECT_TRUE(out->isPlaying(voice));
  out->advance(0.11);
  EXPECT_FALSE(out->isPlaying(voice)) << "time passes for the inner output";
  EXPECT_EQ(out->play(makeClip({.name = "none"}), 1, false), 0);
  EXPECT_EQ(out->play(nullptr, 1, false), 0);
  release();
}

}  // namespace
}  // namespace platform

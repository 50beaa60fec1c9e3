/*
 * Checks the generated sound clips as data, without playing them: length, peak level, uniqueness
 * and sharing for every listed name, the exact length of the music, and the answer to an unknown
 * name.
 */
#include "platform/audio/synth.h"
#include "platform/engine/engine.h"
#include "scenes/feedback_content.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace scenes {
namespace {

TEST(FeedbackSoundsTest, EveryNamedClipIsAnAudibleUnclippedSoundOfItsOwn) {
  std::set<std::vector<float>> distinct;
  for (std::string_view name : soundClipNames()) {
    SCOPED_TRACE(std::string(name));
    platform::ClipRef clip = soundClip(name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, name);
    EXPECT_GT(clip->duration(), 0.03);
    EXPECT_LT(clip->duration(), name == "music" ? 30.0 : 1.5) << "effects stay short";
    EXPECT_GT(platform::peakLevel(*clip), 0.1f);
    EXPECT_LT(platform::peakLevel(*clip), 0.99f) << "layers must not drive the mix into clipping";
    // Equal sample data collapses into one entry, so two names with the same sound leave the set
    // smaller than the name list.
    distinct.insert(clip->data());
    EXPECT_EQ(soundClip(name), clip) << "generated once and shared";
  }
  EXPECT_EQ(distinct.size(), soundClipNames().size()) << "no two events sound the same";
}

TEST(FeedbackSoundsTest, MusicIsEightBarsOfFourBeatsSoItLoopsOnTheBeat) {
  platform::ClipRef music = soundClip("music");
  ASSERT_TRUE(music);
  // 32 beats at 112 a minute last 32 * 60 / 112, about 17.14 s; being off by more than one sample
  // would make the loop drift.
  EXPECT_NEAR(music->duration(), 32 * 60.0 / 112.0, 1.0 / music->sampleRate);
}

TEST(FeedbackSoundsTest, UnknownNameLogsAndGivesNoClip) {
  platform::Engine engine;
  EXPECT_EQ(soundClip("kazoo"), nullptr);
  EXPECT_TRUE(engine.log().contains("Unknown sound clip: kazoo", platform::LogLevel::Error));
}

}  // namespace
}  // namespace scenes

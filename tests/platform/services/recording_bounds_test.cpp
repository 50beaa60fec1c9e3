// The headless back ends record what the game asked of them; a run of thousands of matches
// must not keep every record (memory grew by ~2.8 KB a match).
#include <gtest/gtest.h>

#include "platform/audio/recording_audio_output.h"
#include "platform/core/bounded_history.h"
#include "platform/services/analytics.h"
#include "platform/services/haptics.h"

namespace platform {
namespace {

constexpr int kCalls = 50'000;

TEST(RecordingBoundsTest, BackEndsKeepTheLatestRecordsAndCountEveryCall) {
  RecordingAudioOutput audio;
  const ClipRef clip = makeClip(SoundClip{.name = "tap", .samples = std::vector<float>(10, 0.5f)});
  RecordingHaptics haptics;
  RecordingLevelAnalytics levels;
  RecordingEventAnalytics events;
  for (int i = 0; i < kCalls; ++i) {
    audio.play(clip, 1, false);
    haptics.play(i % 2 ? HapticKind::Success : HapticKind::Warning);
    levels.levelStarted(i);
    events.customEvent("e" + std::to_string(i));
  }
  const std::size_t most = 2 * kHistoryKept;
  EXPECT_LE(audio.records().size(), most);
  EXPECT_LE(haptics.played().size(), most);
  EXPECT_LE(levels.events().size(), most);
  EXPECT_LE(events.events().size(), most);
  EXPECT_EQ(audio.count("tap"), kCalls) << "counts cover every play";
  // The latest are the ones kept, in order.
  EXPECT_EQ(levels.events().back().level, kCalls - 1);
  EXPECT_GE(levels.events().size(), kHistoryKept);
  EXPECT_EQ(levels.events()[levels.events().size() - 2].level, kCalls - 2);
  EXPECT_EQ(events.events().back(), "e" + std::to_string(kCalls - 1));
  EXPECT_EQ(haptics.played().back(), HapticKind::Success);
}

}  // namespace
}  // namespace platform

// The feedback objects inside the real scenes: persistent across loads, one camera per
// battle, and the two "off" settings silencing a whole autoplayed match.
#include "feedback/audio_manager.h"
#include "feedback/camera_shake.h"
#include "feedback/vibration_controller.h"
#include "game_fixture.h"
#include "platform/audio/recording_audio_output.h"
#include "platform/core/node.h"
#include "scenes/battle_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game {
namespace {

class BattleFeedbackTest : public testing::GameFixture {
 protected:
  platform::RecordingAudioOutput& audio() { return *platform::asRecording(engine().audio()); }
  const std::vector<platform::HapticKind>& haptics() { return engine().services().recordingHaptics->played(); }
  std::set<std::string> clipsPlayed() {
    const auto names = audio().played();
    return {names.begin(), names.end()};
  }
  // Plays an autoplayed match for `seconds`, checking after every frame that a camera
  // whose shake has run out sits exactly at its rest position.
  // Returns how many frames the camera spent away from rest. Level 5 has mortars and
  // missiles (which shake the camera) and a special attack among its cards.
  int playMatch(double seconds) {
    GameManagement::AutoPlayPlayer = true;
    loadBattle(5);
    int shaken = 0;
    for (double t = 0; t < seconds; t += 1.0 / 120) {
      engine().frame(1.0 / 120);
      const platform::Node* camera = world().find("Main Camera");
      if (!camera) continue;  // the match ended and left the battle
      const bool atRest = camera->localPosition() == scenes::layout::kCameraPosition;
      if (!atRest) ++shaken;
      if (auto* shake = CameraShake::instance.get(); shake && shake->shakeTimeRemaining <= 0) {
        EXPECT_TRUE(atRest) << "at " << now();
      }
    }
    return shaken;
  }
};

TEST_F(BattleFeedbackTest, ManagersStayOneAcrossHomeAndBattleLoadsAndEachBattleHasItsOwnCamera) {
  loadHome();
  runFor(0.1);
  const platform::Ref<AudioManager> audioManager = AudioManager::instance;
  const platform::Ref<VibrationController> vibration = VibrationController::instance;
  ASSERT_TRUE(audioManager);
  ASSERT_TRUE(vibration);
  platform::NodeId lastCamera{};
  for (int i = 0; i < 2; ++i) {
    loadBattle(1);
    runFor(0.1);
    EXPECT_EQ(AudioManager::instance, audioManager);
    EXPECT_EQ(VibrationController::instance, vibration);
    EXPECT_EQ(world().findComponents<AudioManager>().size(), 1u);
    EXPECT_EQ(world().findComponents<VibrationController>().size(), 1u);
    EXPECT_EQ(world().findComponents<CameraShake>().size(), 1u);
    ASSERT_TRUE(CameraShake::instance);
    EXPECT_NE(CameraShake::instance.id(), lastCamera) << "the new battle's camera registers itself";
    lastCamera = CameraShake::instance.id();
  }
  loadHome();
  runFor(0.1);
  EXPECT_FALSE(CameraShake::instance) << "no camera shake outside the battle";
  EXPECT_EQ(audio().count("music"), 1) << "the track runs on through every load";
}

TEST_F(BattleFeedbackTest, AMatchShakesTheCameraAndPlaysSoundsAndHaptics) {
  EXPECT_GT(playMatch(90), 0);
  const auto clips = clipsPlayed();
  EXPECT_GT(clips.size(), 1u) << "more than the music";
  EXPECT_FALSE(haptics().empty());
}

TEST_F(BattleFeedbackTest, SoundOffSilencesEveryEffectOfAMatchButTheMusic) {
  loadHome();
  AudioManager::instance->InvertAudioVal();
  playMatch(90);
  EXPECT_EQ(clipsPlayed(), (std::set<std::string>{"music"}));
}

TEST_F(BattleFeedbackTest, VibrationOffPlaysNoHapticInAMatch) {
  loadHome();
  VibrationController::instance->InvertHapticVal();
  playMatch(90);
  EXPECT_TRUE(haptics().empty());
}

}  // namespace
}  // namespace game

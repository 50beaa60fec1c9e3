// The three settings are saved as they change, so they outlive the app, not only a scene.
#include "feedback/audio_manager.h"
#include "feedback/vibration_controller.h"
#include "platform/audio/recording_audio_output.h"
#include "platform/engine/engine.h"
#include "platform/services/temp_dir.h"
#include "scenes/feedback_content.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::unique_ptr<platform::Engine> startApp(const std::filesystem::path& store) {
  platform::EngineConfig config;
  config.services.storePath = store;
  auto engine = std::make_unique<platform::Engine>(std::move(config));
  engine->registerScene(1, "home", [](platform::World& w) { scenes::ensurePersistentFeedback(w); });
  engine->loadSceneNow(1);
  engine->frame(1.0 / 120);
  return engine;
}

TEST(SettingsPersistenceTest, TogglesAreSavedAndReadBackByTheNextRun) {
  platform::testing::TempDir dir;
  const auto store = dir / "store.json";
  // One toggle per run, so that each must save the store by itself.
  {
    auto app = startApp(store);
    AudioManager::instance->InvertAudioVal();
  }
  {
    auto app = startApp(store);
    EXPECT_EQ(AudioManager::GetAudioValue(), 0);
    AudioManager::instance->InvertMusicVal();
  }
  {
    auto app = startApp(store);
    EXPECT_EQ(AudioManager::GetMusicValue(), 0);
    VibrationController::instance->InvertHapticVal();
  }
  auto app = startApp(store);
  EXPECT_EQ(AudioManager::GetAudioValue(), 0);
  EXPECT_EQ(AudioManager::GetMusicValue(), 0);
  EXPECT_EQ(VibrationController::GetVibrationVal(), 0);
  EXPECT_EQ(platform::asRecording(app->audio())->count("music"), 0) << "music stays off from the start";
  VibrationController::TriggerHeavyImpact();
  EXPECT_TRUE(app->services().recordingHaptics->played().empty());
}

}  // namespace
}  // namespace game

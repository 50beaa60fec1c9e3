#include "scenes/feedback_content.h"

#include "feedback/audio_manager.h"
#include "feedback/camera_shake.h"
#include "feedback/dynamic_camera_field_of_view.h"
#include "feedback/vibration_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/camera.h"
#include "scenes/battle_layout.h"
#include "scenes/palette.h"
#include "scenes/tuning/feedback.h"

namespace scenes {

platform::Node& addBattleFeedback(platform::World& world) {
  // The rig carries the framing of the towers; the camera's own local position is the
  // shake's to move.
  platform::Node& rig = world.createNode("CameraRig");
  platform::Node& node = world.createNode("Main Camera", &rig);
  node.setTag("MainCamera");
  node.setLocalPosition(layout::kCameraPosition);
  auto& camera = node.add<platform::Camera>();
  camera.fieldOfView = layout::kCameraFieldOfView;
  camera.orthographic = false;
  camera.background = palette::kSkyTop;
  auto& shake = node.add<game::CameraShake>();
  shake.camera = node.ref();
  auto& fov = node.add<game::DynamicCameraFieldOfView>();
  fov.baseWidth = tuning::feedback::kBaseWidth;
  fov.baseHeight = tuning::feedback::kBaseHeight;
  fov.baseFOV = tuning::feedback::kBaseFov;
  return rig;
}

platform::Template audioManagerTemplate() {
  return {"AudioManager", [](platform::Node& root) {
            // The sources come first on the node, so they are enabled before the manager's
            // creation step starts the music.
            auto& sound = root.add<platform::SoundSource>();
            sound.volume = tuning::feedback::kSoundVolume;
            auto& music = root.add<platform::SoundSource>();
            music.loop = true;
            music.volume = tuning::feedback::kMusicVolume;
            auto& manager = root.add<game::AudioManager>();
            manager.SoundAudioSource = sound.ref<platform::SoundSource>();
            manager.MusicAudioSource = music.ref<platform::SoundSource>();
            manager.UpgradeBtn = soundClip("upgrade");
            manager.OnClickBtn = soundClip("tap");
            manager.WinClip = soundClip("win");
            manager.LoseClip = soundClip("lose");
            manager.ConfettiClip = soundClip("confetti");
            manager.BgMusicClip = soundClip("music");
          }};
}

platform::Template vibrationControllerTemplate() {
  return {"VibrationController", [](platform::Node& root) { root.add<game::VibrationController>(); }};
}

void ensurePersistentFeedback(platform::World& world) {
  // Inside a scene build the creation steps wait for the end of the batch, so the
  // registration is not set yet: look for a node built earlier in this batch as well.
  if (!game::AudioManager::instance.get() && !world.findComponent<game::AudioManager>())
    world.instantiate(audioManagerTemplate());
  if (!game::VibrationController::instance.get() && !world.findComponent<game::VibrationController>())
    world.instantiate(vibrationControllerTemplate());
}

}  // namespace scenes

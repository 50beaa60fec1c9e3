/*
 * Checks the camera settings that the battle scene ends up with: the angle
 * DynamicCameraFieldOfView adds, and the camera that addBattleFeedback builds. The angle test
 * needs no engine, since CalculateFOV is called on a bare component. The scene test loads the
 * feedback content alone, spoils the lens values, lets one frame run the start step, and then
 * shakes the node to see it leave the layout position and return.
 */
#include "feedback/camera_shake.h"
#include "feedback/dynamic_camera_field_of_view.h"
#include "platform/draw/camera.h"
#include "platform/engine/engine.h"
#include "scenes/battle_layout.h"
#include "scenes/feedback_content.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DynamicCameraFieldOfViewTest, AddedAngleIsFifteenForEveryRealScreen) {
  DynamicCameraFieldOfView fov;
  for (platform::Vec2 screen : {platform::Vec2{1920, 1080}, platform::Vec2{720, 1600}, platform::Vec2{1080, 1920},
                                platform::Vec2{1, 1}, platform::Vec2{0, 0}}) {
    EXPECT_FLOAT_EQ(fov.CalculateFOV(screen.x, screen.y), 15.0f) << screen.x << " x " << screen.y;
  }
  // Only a sum below -2 (no real screen) would lower it.
  EXPECT_FLOAT_EQ(fov.CalculateFOV(-1920 * 2, -1080), 7.5f);
  EXPECT_FLOAT_EQ(fov.CalculateFOV(-1920 * 3, -1080 * 2), 0.0f);
}

TEST(BattleCameraTest, StartsAtTheLayoutPositionAsAPerspectiveCameraOfSeventyDegrees) {
  // Each screen size gets its own engine, so nothing the first pass set on the camera can satisfy
  // the second.
  for (platform::Vec2 screen : {platform::Vec2{1920, 1080}, platform::Vec2{720, 1600}}) {
    platform::EngineConfig config;
    config.screenSize = screen;
    platform::Engine engine(std::move(config));
    engine.registerScene(2, "battle", [](platform::World& w) { scenes::addBattleFeedback(w); });
    engine.loadSceneNow(2);
    platform::Node* node = engine.world().find("Main Camera");
    ASSERT_NE(node, nullptr);
    auto* camera = node->get<platform::Camera>();
    ASSERT_NE(camera, nullptr);
    camera->fieldOfView = 10;  // the start step sets it, whatever the scene had
    camera->orthographic = true;
    engine.frame(1.0 / 120);
    EXPECT_EQ(platform::Camera::main(engine.world()), camera);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 70.0f);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_EQ(node->get<DynamicCameraFieldOfView>()->cam.get(), camera);

    ASSERT_TRUE(CameraShake::instance);
    EXPECT_EQ(CameraShake::instance->originalPosition, scenes::layout::kCameraPosition);
    CameraShake::instance->MediumShake();
    // A medium shake lasts 0.3 s: at 0.1 s the camera is still displaced, and at 0.1 + 0.3 = 0.4 s
    // it must be back.
    engine.runFor(0.1);
    EXPECT_NE(node->localPosition(), scenes::layout::kCameraPosition);
    engine.runFor(0.3);
    EXPECT_EQ(node->localPosition(), scenes::layout::kCameraPosition);
  }
}

}  // namespace
}  // namespace game

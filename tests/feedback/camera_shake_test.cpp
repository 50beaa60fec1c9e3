/*
 * Drives CameraShake in a one-node scene and measures how far and how long the camera leaves its
 * rest position. The fixture loads the scene and runs one frame, because the component learns its
 * rest position in its start step; a shake begun earlier would have nowhere to return to. The
 * tests then start a shake and mostly use runShake to step frames and collect the largest offset
 * and the time away. The last two add shakers of their own that drive another node's camera.
 */
#include "feedback/camera_shake.h"

#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace game {
namespace {

constexpr double kFrame = 1.0 / 120.0;
const platform::Vec3 kRest{0.0f, 2.6f, -11.5f};

class CameraShakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.registerScene(1, "camera", [](platform::World& w) {
      platform::Node& cam = w.createNode("Main Camera");
      cam.setLocalPosition(kRest);
      cam.add<CameraShake>().camera = cam.ref();
    });
    engine.loadSceneNow(1);
    engine.frame(kFrame);  // start step: registers and reads the rest position
    shake = CameraShake::instance.get();
    ASSERT_NE(shake, nullptr);
    cam = engine.world().find("Main Camera");
  }

  // Runs frames until the shake has run out (or `limit` seconds), tracking the largest
  // offset seen. Returns the game time the camera spent away from rest.
  double runShake(double limit, float& largest) {
    largest = 0;
    double away = 0;
    for (double t = 0; t < limit; t += kFrame) {
      engine.frame(kFrame);
      const platform::Vec3 d = cam->localPosition() - kRest;
      // Offsets stay in the camera's x and y, so its depth never changes, even by a rounding
      // error.
      EXPECT_EQ(d.z, 0.0f);
      largest = std::max({largest, std::abs(d.x), std::abs(d.y)});
      // Counts to the end of the latest displaced frame, so a camera that rested briefly in
      // mid-shake would not shorten the result.
      if (cam->localPosition() != kRest) away = t + kFrame;
      if (shake->shakeTimeRemaining <= 0) break;
    }
    return away;
  }

  platform::Engine engine;
  CameraShake* shake = nullptr;
  platform::Node* cam = nullptr;
};

TEST_F(CameraShakeTest, StartStepRegistersAndRemembersTheRestPosition) {
  EXPECT_EQ(shake->originalPosition, kRest);
  EXPECT_EQ(shake->shakeTimeRemaining, 0.0f);
  engine.runFor(0.5);
  EXPECT_EQ(cam->localPosition(), kRest) << "no shake, no movement";
}

TEST_F(CameraShakeTest, PresetsShakeForTheirDurationWithinTheirMagnitudeAndReturnExactlyToRest) {
  struct Case {
    const char* name;
    void (*preset)(CameraShake&);  // not a member pointer: see audio_manager_test.cpp
    float duration;
    float magnitude;
  };
  // The presets run from strongest to weakest on the same component, so a magnitude left over from
  // the previous one would break the upper bound.
  for (const Case c : {Case{"High", [](CameraShake& s) { s.HighShake(); }, 0.5f, 0.2f},
                       Case{"Medium", [](CameraShake& s) { s.MediumShake(); }, 0.3f, 0.1f},
                       Case{"Low", [](CameraShake& s) { s.LowShake(); }, 0.2f, 0.05f}}) {
    SCOPED_TRACE(c.name);
    c.preset(*shake);
    EXPECT_FLOAT_EQ(shake->shakeMagnitude, c.magnitude);
    EXPECT_FLOAT_EQ(shake->shakeDuration, c.duration);
    EXPECT_FLOAT_EQ(shake->shakeTimeRemaining, c.duration);
    float largest = 0;
    const double away = runShake(2.0, largest);
    EXPECT_LE(largest, c.magnitude + 1e-6f);
    EXPECT_GT(largest, c.magnitude * 0.5f) << "offsets use the whole magnitude";
    // The frame that uses up the time already puts the camera back. High lasts 0.5 s, or 60
    // frames, so it is away for 59 of them, about 0.492 s. The tolerance allows one frame either
    // way for rounding in the countdown.
    EXPECT_NEAR(away, c.duration - kFrame, kFrame * 1.01) << "moves every frame but the last one";
    EXPECT_EQ(cam->localPosition(), kRest);
    engine.runFor(0.2);
    EXPECT_EQ(cam->localPosition(), kRest);
  }
}

TEST_F(CameraShakeTest, ANewShakeReplacesTheOneInProgress) {
  shake->MediumShake();
  engine.runFor(0.15, kFrame);
  shake->LowShake();  // a medium shake would have ended at 0.3 s; the low one ends at 0.35 s
  float largest = 0;
  const double away = runShake(2.0, largest);
  EXPECT_LE(largest, 0.05f + 1e-6f) << "the magnitude changes at once";
  // Time is counted from the replacement: 0.2 - 1/120 is about 0.192 s. Keeping the medium shake's
  // remaining 0.15 s would give about 0.142 s, and adding the two would give about 0.342 s.
  EXPECT_NEAR(away, 0.2 - kFrame, kFrame * 1.01);
  EXPECT_EQ(cam->localPosition(), kRest);
}

TEST_F(CameraShakeTest, ShakeCameraTakesAnyIntensityAndDuration) {
  shake->ShakeCamera(1.5f, 0.05f);
  float largest = 0;
  runShake(1.0, largest);
  EXPECT_LE(largest, 1.5f);
  // 0.05 s is only about six frames, too few samples to demand half the magnitude as the preset
  // test does, so a fifth of 1.5 is enough.
  EXPECT_GT(largest, 0.3f);
  EXPECT_EQ(cam->localPosition(), kRest);
}

TEST_F(CameraShakeTest, ShakeOfAChildCameraMovesItsLocalPositionOnly) {
  platform::Node& rig = engine.world().createNode("Rig");
  rig.setLocalPosition({5, 1, 0});
  platform::Node& child = engine.world().createNode("Child camera", &rig);
  child.setLocalPosition({0, 1, -3});
  // The component sits on the rig but moves the child. Its rest position must be the child's local
  // (0, 1, -3), not the world position (5, 2, -3) that the rig's offset gives.
  auto& own = rig.add<CameraShake>();
  own.camera = child.ref();
  engine.frame(kFrame);
  EXPECT_EQ(own.originalPosition, (platform::Vec3{0, 1, -3}));
  own.HighShake();
  engine.runFor(1.0);
  EXPECT_EQ(child.localPosition(), (platform::Vec3{0, 1, -3}));
}

TEST_F(CameraShakeTest, AGoneCameraIsSkippedAndTheShakeStillRunsOut) {
  platform::Node& other = engine.world().createNode("Other camera");
  auto& own = engine.world().createNode("Shaker").add<CameraShake>();
  own.camera = other.ref();
  // The start step runs while the camera still exists; it is destroyed only afterwards, so the
  // shake itself has to cope with the empty reference.
  engine.frame(kFrame);
  engine.world().destroy(other);
  engine.frame(kFrame);
  own.HighShake();
  // 0.6 s outlasts the 0.5 s of a high shake, so the countdown must have ended even with nothing
  // to move.
  engine.runFor(0.6);
  EXPECT_LE(own.shakeTimeRemaining, 0.0f);
}

}  // namespace
}  // namespace game

/*
 * Checks that the stored vibration setting decides whether triggers reach the platform, and that
 * one controller keeps hold of the haptics across scene loads. The setting is an int under
 * "vibrationprefs", and a missing key counts as 1. Recording haptics list what was played and
 * count initialise and release calls. SetUp only registers the scene, so each test calls load()
 * before it uses the controller.
 */
#include "feedback/vibration_controller.h"

#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using platform::HapticKind;

class VibrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.registerScene(1, "vibration", [](platform::World& w) { w.createNode("VibrationController").add<VibrationController>(); });
  }
  void load() { engine.loadSceneNow(1); }
  const std::vector<HapticKind>& played() { return engine.services().recordingHaptics->played(); }
  platform::KeyValueStore& store() { return engine.store(); }
  // The order matters: the first test compares the whole played list with the kinds in this same
  // sequence.
  void triggerAll() {
    VibrationController::TriggerSelection();
    VibrationController::TriggerSuccess();
    VibrationController::TriggerWarning();
    VibrationController::TriggerFailure();
    VibrationController::TriggerLightImpact();
    VibrationController::TriggerMediumImpact();
    VibrationController::TriggerHeavyImpact();
  }
  platform::Engine engine;
};

TEST_F(VibrationTest, EmptyStoreMeansOnAndEveryTriggerReachesThePlatformAsItsKind) {
  load();
  EXPECT_TRUE(VibrationController::CanVibrate());
  EXPECT_EQ(VibrationController::GetVibrationVal(), 1);
  triggerAll();
  EXPECT_EQ(played(), (std::vector<HapticKind>{HapticKind::Selection, HapticKind::Success, HapticKind::Warning,
                                               HapticKind::Failure, HapticKind::LightImpact, HapticKind::MediumImpact,
                                               HapticKind::HeavyImpact}));
}

TEST_F(VibrationTest, StoredValuesOtherThanOneAreOffAndPlayNothing) {
  load();
  for (int stored : {0, 2, -1}) {
    // Written straight to the store after the controller has loaded, so the new value must be
    // picked up without a reload. The played list is not cleared between values, so a haptic let
    // through by one would also fail the later ones.
    store().setInt("vibrationprefs", stored);
    EXPECT_FALSE(VibrationController::CanVibrate()) << stored;
    EXPECT_EQ(VibrationController::instance->CanVib(), stored);
    triggerAll();
    EXPECT_TRUE(played().empty()) << "stored " << stored;
  }
}

TEST_F(VibrationTest, ToggleTable) {
  load();
  struct Case {
    bool present;
    int stored;
    int after;
  };
  // Only 1 counts as on, yet the toggle does not simply flip on and off: a stored 2 is off and
  // still becomes 0, so it takes a second toggle to reach 1. A missing key acts as 1 and becomes
  // 0.
  for (const Case c : {Case{false, 0, 0}, Case{true, 1, 0}, Case{true, 0, 1}, Case{true, 2, 0}}) {
    if (c.present) store().setInt("vibrationprefs", c.stored);
    else store().deleteKey("vibrationprefs");
    VibrationController::instance->InvertHapticVal();
    // The default of -99 tells a key that was never written from a saved 0.
    EXPECT_EQ(store().getInt("vibrationprefs", -99), c.after) << "from " << (c.present ? c.stored : 1);
  }
  EXPECT_TRUE(played().empty()) << "toggling the setting plays no haptic itself";
}

TEST_F(VibrationTest, ControllerSurvivesSceneLoadsAndASecondCopyDestroysItself) {
  load();
  platform::Ref<VibrationController> first = VibrationController::instance;
  ASSERT_TRUE(first);
  EXPECT_EQ(engine.services().recordingHaptics->initializeCount(), 1);
  // Turned off before the second load, so that a copy resetting the setting to its default of on
  // would be noticed.
  VibrationController::SetVibrationVal(false);

  load();  // the scene brings its own copy again
  engine.runFor(0.1);
  EXPECT_EQ(VibrationController::instance, first);
  EXPECT_EQ(engine.world().findComponents<VibrationController>().size(), 1u);
  EXPECT_EQ(engine.services().recordingHaptics->initializeCount(), 1) << "the copy must not initialise again";
  // The copy is destroyed while the first controller still needs the haptics, so its teardown must
  // leave them alone.
  EXPECT_EQ(engine.services().recordingHaptics->releaseCount(), 0) << "nor release the haptics";
  EXPECT_FALSE(VibrationController::CanVibrate()) << "the setting lives in the store across the load";
}

TEST_F(VibrationTest, DestroyedControllerIsReplacedByTheNextOne) {
  load();
  platform::Ref<VibrationController> first = VibrationController::instance;
  engine.world().destroy(first->node());
  engine.runFor(0.05);
  EXPECT_FALSE(VibrationController::instance);
  EXPECT_EQ(engine.services().recordingHaptics->releaseCount(), 1);
  load();
  EXPECT_TRUE(VibrationController::instance);
  // The first controller is gone by now, so the ids are compared to show that the instance is a
  // new one.
  EXPECT_NE(VibrationController::instance.id(), first.id());
}

}  // namespace
}  // namespace game

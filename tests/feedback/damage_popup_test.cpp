/*
 * Steps a real engine in frames of 1/120 s and checks a damage pop-up from creation to destruction
 * by reading its text, colour, scale and position between frames. The fixture loads a scene
 * holding a single parent node, and spawn() builds each pop-up from the template beneath it. A
 * pop-up destroys itself, so tests that run to its end hold a NodeRef and stop using the component
 * once that reference turns false.
 */
#include "feedback/damage_popup.h"

#include "platform/engine/engine.h"
#include "platform/ui/ui_text.h"
#include "scenes/feedback_content.h"
#include "scenes/palette.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

constexpr double kPopupFrame = 1.0 / 120.0;

// Creates pop-ups the way a floor does: at a world point, under a parent, at scale 1.5.
class DamagePopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.registerScene(1, "popups", [](platform::World& w) { w.createNode("Popups").setLocalPosition({0, 0.5f, 0}); });
    engine.loadSceneNow(1);
    engine.runFor(0.3);  // the wobble follows the global clock; do not start at time 0
    parent = engine.world().find("Popups");
  }
  // `at` is a world position: the parent sits at y 0.5, and the rise test measures from y 2.0 with
  // a tolerance of 0.02, so an added parent offset would fail it. The scale must be set before the
  // first frame, because originalScale is expected to be 1.5.
  DamagePopup& spawn(int damage, platform::Vec3 at = {3.4f, 2.0f, 0}) {
    platform::NodeRef ref = engine.world().instantiate(scenes::damagePopupTemplate(), at, {0, 0, 0});
    ref->setParent(parent, true);
    ref->setLocalScale({1.5f, 1.5f, 1.5f});
    auto* popup = ref->get<DamagePopup>();
    popup->Setup(damage);
    return *popup;
  }
  platform::Engine engine;
  platform::Node* parent = nullptr;
};

TEST_F(DamagePopupTest, SetupShowsTheNumberInDecimal) {
  for (int damage : {25, 0, -7, 1000}) {
    DamagePopup& popup = spawn(damage);
    ASSERT_TRUE(popup.damageText);
    EXPECT_EQ(popup.damageText->text(), std::to_string(damage));
  }
}

TEST_F(DamagePopupTest, OpaqueForOneSecondHalfAtOneAndAQuarterGoneAtOneAndAHalf) {
  DamagePopup& popup = spawn(25);
  const platform::NodeRef node = popup.node().ref();
  const platform::Ref<platform::UiText> text = popup.damageText;
  const platform::Color colour = text->color();
  bool sawHalf = false;
  double lastAge = 0;
  while (node) {
    engine.frame(kPopupFrame);
    // The frame just run may have destroyed the pop-up, so this check must come before its fields
    // are read.
    if (!node) break;
    const float age = popup.timeElapsed;
    lastAge = age;
    const float alpha = text->color().a;
    if (age <= 1.0f) {
      ASSERT_EQ(alpha, 1.0f) << "at " << age;
    } else {
      // At age 1.25 this gives 1 - 0.25 / 0.5 = 0.5.
      ASSERT_NEAR(alpha, std::max(0.0f, 1.0f - (age - 1.0f) / 0.5f), 1e-4f) << "at " << age;
    }
    // Half a frame either side catches the frame nearest 1.25 without needing an exact match;
    // opacity moves by under 0.01 in that time.
    if (std::abs(age - 1.25f) < 0.5 * kPopupFrame) {
      EXPECT_NEAR(alpha, 0.5f, 0.02f);
      sawHalf = true;
    }
    EXPECT_EQ(text->color().withAlpha(1), colour) << "only the opacity fades";
    ASSERT_LT(age, 1.6f) << "still there long after the fade";
  }
  EXPECT_TRUE(sawHalf);
  EXPECT_NEAR(lastAge, 1.5, 1.01 * kPopupFrame) << "destroyed in the frame its opacity reaches 0";
}

TEST_F(DamagePopupTest, RisesOneAndAHalfUnitsAndWobblesInStepWithTheClock) {
  DamagePopup& a = spawn(10);
  // Makes a 0.4 s older than b, which is 4 radians of the wobble. Both matching the same sine
  // shows that it follows the clock and not each pop-up's age.
  engine.runFor(0.4);
  DamagePopup& b = spawn(20, {-3.4f, 4.0f, 0});
  const platform::Vec3 startA = a.node().position();
  const float ageAtStart = a.timeElapsed;
  const platform::NodeRef nodeA = a.node().ref();
  engine.frame(kPopupFrame);
  EXPECT_EQ(b.originalScale, (platform::Vec3{1.5f, 1.5f, 1.5f})) << "the rest scale is the one the floor set";
  for (int i = 0; i < 60; ++i) {
    engine.frame(kPopupFrame);
    const float s = std::sin(static_cast<float>(engine.clock().time()) * 10.0f);
    for (DamagePopup* p : {&a, &b}) {
      EXPECT_NEAR(p->node().localScale().x, 1.5f + 0.1f * s, 1e-4f);
      EXPECT_NEAR(p->node().localScale().y, 1.5f + 0.1f * s, 1e-4f);
      EXPECT_EQ(p->node().localScale().z, 1.5f);
    }
  }
  const float riseSoFar = a.node().position().y - startA.y;
  EXPECT_NEAR(riseSoFar, a.timeElapsed - ageAtStart, 1e-4f) << "one unit a second";
  EXPECT_EQ(a.node().position().x, startA.x) << "the rise is straight up";
  const platform::Vec3 born{3.4f, 2.0f, 0};
  float top = 0;
  while (nodeA) {
    // Read before the frame, so the last value kept comes from the last frame the pop-up survived.
    top = a.node().position().y;
    engine.frame(kPopupFrame);
  }
  EXPECT_NEAR(top - born.y, 1.5f, 0.02f);
}

TEST_F(DamagePopupTest, ZeroFadeDurationEndsThePopupRightAfterTheWait) {
  DamagePopup& popup = spawn(5);
  popup.fadeDuration = 0;
  const platform::NodeRef node = popup.node().ref();
  engine.runFor(1.0 - kPopupFrame);
  EXPECT_TRUE(node);
  // Brackets the end: still alive after 119 frames, gone after 122, with the wait ending at 120.
  engine.runFor(3 * kPopupFrame);
  EXPECT_FALSE(node);
}

TEST_F(DamagePopupTest, TemplateShowsABoldOutlinedNumberInTheDamageColour) {
  DamagePopup& popup = spawn(12);
  EXPECT_EQ(popup.damageText->color(), scenes::palette::kDamage);
  EXPECT_TRUE(popup.damageText->bold());
  EXPECT_TRUE(popup.damageText->outline());
  EXPECT_EQ(popup.riseSpeed, 1.0f);
  EXPECT_EQ(popup.disappearTime, 1.0f);
  EXPECT_EQ(popup.fadeDuration, 0.5f);
}

}  // namespace
}  // namespace game

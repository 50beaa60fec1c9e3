/*
 * Checks the easing functions purely by value, with no tween or world involved. Some tests walk
 * the whole enum by casting integers from 0 up to kEaseCount, so a newly added curve is covered
 * without touching them, provided the enum stays contiguous. Others compare chosen points with
 * values worked out by hand, or scan a curve for its extremes. The name functions are tested in
 * both directions, and nameOf turns a curve into text for the failure messages.
 */
#include "platform/tween/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {
namespace {

std::string nameOf(Ease e) { return std::string(easeName(e)); }

TEST(Easing, EveryCurveStartsExactlyAtZeroAndEndsExactlyAtOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    const auto e = static_cast<Ease>(i);
    // Both ends are compared exactly: a curve that stops at 0.9999999 fails here.
    EXPECT_EQ(applyEase(e, 0.0f), 0.0f) << nameOf(e);
    EXPECT_EQ(applyEase(e, 1.0f), 1.0f) << nameOf(e);
  }
}

TEST(Easing, MidpointsOfKnownCurves) {
  constexpr float kPi = 3.14159265f;
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked by hand from the usual formulas. InOutQuad at 0.25 is 2 * 0.25² = 0.125, InExpo at 0.5
  // is 2^-5 = 0.03125, and OutBack at 0.5 is 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)},
      {Ease::InOutSine, 0.25f, (1 - std::cos(kPi / 4)) / 2},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::OutBounce, 1 / 2.75f, 1.0f},  // the first bounce touches the end
      {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const Case& c : cases) EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-5f) << nameOf(c.ease);
}

// Every family's In curve is its Out curve turned half a turn, and its InOut curve passes
// through the middle. A curve wired to the wrong family or sign breaks one of these.
TEST(Easing, InIsOutMirroredAndInOutCrossesTheMiddle) {
  // The step of 3 needs the enum to list each family as In, Out, InOut from InSine to the end.
  for (int i = static_cast<int>(Ease::InSine); i < kEaseCount; i += 3) {
    const auto in = static_cast<Ease>(i);
    const auto out = static_cast<Ease>(i + 1);
    const auto inOut = static_cast<Ease>(i + 2);
    for (float t = 0.05f; t < 1.0f; t += 0.05f)
      EXPECT_NEAR(applyEase(in, t), 1 - applyEase(out, 1 - t), 1e-5f) << nameOf(in) << " at " << t;
    EXPECT_NEAR(applyEase(inOut, 0.5f), 0.5f, 1e-5f) << nameOf(inOut);
  }
}

TEST(Easing, BackAndElasticOvershootBounceDoesNot) {
  auto extremes = [](Ease e) {
    // Starting from 0 and 1 means a curve that stays in range returns exactly {0, 1}, and anything
    // beyond that is overshoot.
    float lo = 0, hi = 1;
    for (int k = 1; k < 1000; ++k) {
      const float v = applyEase(e, static_cast<float>(k) / 1000);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    return std::pair{lo, hi};
  };
  EXPECT_GT(extremes(Ease::OutBack).second, 1.09f);  // about 10% past the end
  EXPECT_LT(extremes(Ease::InBack).first, -0.09f);
  EXPECT_GT(extremes(Ease::InOutBack).second, 1.0f);
  EXPECT_GT(extremes(Ease::OutElastic).second, 1.3f);
  EXPECT_LT(extremes(Ease::InElastic).first, -0.3f);
  for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, Ease::OutQuint, Ease::InOutExpo}) {
    const auto [lo, hi] = extremes(e);
    EXPECT_GE(lo, 0.0f) << nameOf(e);
    EXPECT_LE(hi, 1.0f) << nameOf(e);
  }
}

TEST(Easing, CurvesAreFoundByName) {
  for (int i = 0; i < kEaseCount; ++i) {
    const auto e = static_cast<Ease>(i);
    EXPECT_EQ(easeByName(easeName(e)), e);
  }
  // Lookup ignores case, spaces and hyphens, but the whole name must match: "Out" alone finds
  // nothing.
  EXPECT_EQ(easeByName("out-back"), Ease::OutBack);
  EXPECT_EQ(easeByName("in out sine"), Ease::InOutSine);
  EXPECT_EQ(easeByName("INOUTQUAD"), Ease::InOutQuad);
  EXPECT_EQ(easeByName("Wobble"), std::nullopt);
  EXPECT_EQ(easeByName(""), std::nullopt);
  EXPECT_EQ(easeByName("Out"), std::nullopt);
}

}  // namespace
}  // namespace platform

// Sliders, fill images, buttons and what a canvas hands to the renderer.
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace {

using testing::UiFixture;

class WidgetsTest : public UiFixture {
 protected:
  // Hangs a slider on a 200 x 20 rect with a child image of the same size as its fill. Each call
  // adds a new node and points `fill` at the newest image, so checks through `fill` concern the
  // last slider made.
  UiSlider& healthSlider(float max) {
    Node& n = rect("health", {0, 0}, {200, 20}).node();
    auto& slider = n.add<UiSlider>();
    fill = &rect("fill", n, {0, 0}, {200, 20}).node().add<UiImage>();
    slider.setFillImage(fill);
    slider.setMaxValue(max);
    return slider;
  }
  UiImage* fill = nullptr;
};

struct SliderCase {
  float min, max;
  bool whole;
  float set;
  float expected;
};

TEST_F(WidgetsTest, SliderValueStaysWithinItsLimits) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Every expected value follows from the limits: 42.6 rounds to 43 when whole numbers are on, and
  // limits given as 20 and 10 span 10 to 20, so 5 comes back as 10. NaN has to end as an ordinary
  // number, here 0.
  const SliderCase cases[] = {
      {0, 100, false, 75, 75},   {0, 100, false, 150, 100}, {0, 100, false, -5, 0},
      {0, 100, false, nan, 0},   {0, 100, true, 42.6f, 43}, {20, 10, false, 5, 10},  // ends in either order
      {-50, 50, false, -60, -50},
  };
  for (const auto& c : cases) {
    UiSlider& s = healthSlider(c.max);
    s.setMinValue(c.min);
    s.setWholeNumbers(c.whole);
    // The value goes in last, once both limits and the rounding are in place, so the result does
    // not depend on the slider's starting state.
    s.setValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
  }
}

TEST_F(WidgetsTest, SliderDrivesItsFillAndTellsOnlyRealChanges) {
  UiSlider& s = healthSlider(100);
  std::vector<float> told;
  s.addValueChangedHandler([&](float v) { told.push_back(v); });
  s.setValue(100);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  EXPECT_EQ(fill->fillMethod(), FillMethod::Horizontal);
  s.setValue(25);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
  s.setValue(25);     // no change, no call
  s.setValue(-10);    // clamped to 0
  s.setValue(-20);    // still 0: no call
  s.setValue(80);
  s.setMaxValue(40);  // lowering the limit pulls the value down and says so
  // Seven calls could have changed the value but five entries are expected, because the repeated
  // 25 and the second clamp to 0 leave it where it was.
  EXPECT_EQ(told, (std::vector<float>{100, 25, 0, 80, 40}));
  // The fill is the value's share of the current range: 40 of 40 is full here, and the silent 10
  // below gives 10 / 40 = 0.25. The image must follow even when handlers are not told.
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  s.setValueWithoutNotify(10);
  EXPECT_EQ(told.size(), 5u);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
}

TEST_F(WidgetsTest, FillAmountIsClampedAndShapesTheDrawnPart) {
  auto& image = rect("bar", {0, 0}, {200, 100}).node().add<UiImage>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Only the first element names the pair type; the list's type is deduced from it and the other
  // braces convert to it.
  for (auto [set, expected] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {nan, 0.0f}, {0.4f, 0.4f}}) {
    image.setFillAmount(set);
    EXPECT_FLOAT_EQ(image.fillAmount(), expected) << set;
  }

  const Rect full{{-100, -50}, {100, 50}};
  struct Case {
    FillMethod method;
    FillOrigin origin;
    Rect shown;
  };
  // A quarter of the 200 x 100 rect is 50 wide or 25 high, measured from the origin's side: Left
  // keeps x from -100 to -50, Top keeps y from 25 to 50. With FillMethod::None the amount is
  // ignored and the full rect stays.
  image.setFillAmount(0.25f);
  for (const auto& c : {Case{FillMethod::Horizontal, FillOrigin::Left, {{-100, -50}, {-50, 50}}},
                        Case{FillMethod::Horizontal, FillOrigin::Right, {{50, -50}, {100, 50}}},
                        Case{FillMethod::Vertical, FillOrigin::Bottom, {{-100, -50}, {100, -25}}},
                        Case{FillMethod::Vertical, FillOrigin::Top, {{-100, 25}, {100, 50}}},
                        Case{FillMethod::None, FillOrigin::Left, full}}) {
    image.setFillMethod(c.method);
    image.setFillOrigin(c.origin);
    EXPECT_EQ(image.filledRect(full), c.shown) << static_cast<int>(c.method) << "/" << static_cast<int>(c.origin);
  }

  image.setFillMethod(FillMethod::Radial360);
  image.setFillOrigin(FillOrigin::Top);
  // The amount is still 0.25, so the sweep is a quarter of 360 degrees. Angles grow
  // counter-clockwise from the right, which puts the top at 90 and makes a clockwise sweep
  // negative.
  EXPECT_FLOAT_EQ(image.radialFill().startDegrees, 90);
  EXPECT_FLOAT_EQ(image.radialFill().sweepDegrees, -90);  // clockwise from twelve o'clock
}

TEST_F(WidgetsTest, PreserveAspectLetterboxesInsideTheRect) {
  auto& image = rect("portrait", {0, 0}, {200, 100}).node().add<UiImage>();
  image.setPreserveAspect(true);
  image.setSpriteAspect(0.5f);  // twice as tall as wide
  // The aspect is width over height: the full height of 100 allows a width of 50, centred as x
  // from -25 to 25.
  EXPECT_EQ(image.drawRect({{-100, -50}, {100, 50}}), (Rect{{-25, -50}, {25, 50}}));
}

TEST_F(WidgetsTest, ButtonRunsItsHandlersOnlyWhileItAcceptsTaps) {
  UiButton& b = button("play", {0, 0}, {100, 100});
  std::vector<int> calls;
  b.addTapHandler([&] { calls.push_back(1); });
  const int second = b.addTapHandler([&] { calls.push_back(2); });
  EXPECT_TRUE(b.press());
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));

  b.removeTapHandler(second);
  // Each of the three blocks, on the button's interactable flag, its enabled flag and its node's
  // active flag, is lifted before the next is set, so every refusal has a single cause.
  b.setInteractable(false);
  EXPECT_FALSE(b.press());
  b.setInteractable(true);
  b.setEnabled(false);
  EXPECT_FALSE(b.press());
  b.setEnabled(true);
  b.node().setActive(false);
  EXPECT_FALSE(b.press());
  b.node().setActive(true);
  EXPECT_TRUE(b.press());
  // The last 1 comes from the final press alone: refused presses ran nothing, and the second
  // handler was already removed.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

TEST_F(WidgetsTest, APressShowsForAMomentAndOnlyWhenItLands) {
  UiButton& b = button("play", {0, 0}, {100, 100});
  EXPECT_EQ(b.tint(), b.normalColor());
  b.press();
  EXPECT_EQ(b.tint(), b.pressedColor());
  b.onFrame(0.1f);
  EXPECT_EQ(b.tint(), b.pressedColor());
  // The pressed tint outlasts 0.1 s but is gone once 0.2 s have been fed in through onFrame, so a
  // changed duration must stay between the two for this test to hold.
  b.onFrame(0.1f);
  EXPECT_EQ(b.tint(), b.normalColor());
  // A refused tap shows nothing, and a blocked button keeps its disabled look.
  b.setInteractable(false);
  EXPECT_FALSE(b.press());
  EXPECT_FALSE(b.showsPressed());
  EXPECT_EQ(b.tint(), b.disabledColor());
}

TEST_F(WidgetsTest, RemovingAllHandlersDuringATapFinishesThatTapOnly) {
  // A played card drops its handlers from inside its own tap handler.
  UiButton& b = button("card", {0, 0}, {100, 100});
  int later = 0;
  b.addTapHandler([&] { b.removeAllTapHandlers(); });
  b.addTapHandler([&] { ++later; });
  b.press();
  // The second handler still runs although the first has just removed it, so a tap in progress
  // must not depend on the list being cleared under it. The next press finds no handlers and
  // `later` stays at 1.
  EXPECT_EQ(later, 1);
  EXPECT_EQ(b.tapHandlerCount(), 0);
  b.press();
  EXPECT_EQ(later, 1);
}

TEST_F(WidgetsTest, DrawListCarriesTintsAndGroupOpacityInDrawingOrder) {
  UiButton& b = button("card", {0, 0}, {100, 150});
  b.node().get<UiImage>()->setColor({1, 0.5f, 0.5f, 1});
  auto& label = rect("number", b.node(), {0, 0}, {100, 150}).node().add<UiText>();
  label.setText("7");
  auto& hidden = rect("hidden", {0, 0}, {10, 10}).node();
  hidden.add<UiImage>();
  hidden.setActive(false);
  // The group sits on the canvas node, above both the card and its label, so its 0.5 reaches the
  // alpha of each.
  canvasNode.add<CanvasGroup>().setAlpha(0.5f);
  b.setInteractable(false);

  const auto items = collectUiDrawItems(*canvas);
  // Two items remain because the inactive node's image is left out. This must be an ASSERT, as the
  // lines below index into the list.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, UiDrawItem::Kind::Image);
  EXPECT_EQ(items[1].kind, UiDrawItem::Kind::Text);
  EXPECT_EQ(items[1].text, &label);
  const Color d = b.disabledColor();
  // The tint multiplies the image's own colour per channel: green is 0.5 times the disabled green,
  // and alpha is 1 times the disabled alpha times the group's 0.5.
  EXPECT_FLOAT_EQ(items[0].color.g, 0.5f * d.g);
  EXPECT_FLOAT_EQ(items[0].color.a, d.a * 0.5f);
  EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);  // texts are not tinted by the button
  EXPECT_EQ(items[0].rect, (Rect{{-50, -75}, {50, 75}}));
}

}  // namespace
}  // namespace platform

// A screen with covered edges (a phone's notch and home bar): the reference fits the part left
// clear, what is anchored to a point of the screen stays in that part, what stretches over the
// screen still covers all of it, and taps land where the elements are drawn.
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_rect.h"

#include "ui_bounds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

using game::testing::boundsOf;
using game::testing::inside;

// A phone of 390 x 844 points at 3 pixels a point, its notch 47 points and its home bar 34.
constexpr Vec2 kPhone{1170, 2532};
constexpr ScreenInsets kNotch{141, 0, 102, 0};

// The clear part of a screen in canvas coordinates, worked out from window pixels.
Rect clearPart(const Canvas& canvas, Vec2 screen, ScreenInsets insets) {
  const Vec2 topLeft = canvas.screenToCanvas({insets.left, insets.top});
  const Vec2 bottomRight = canvas.screenToCanvas({screen.x - insets.right, screen.y - insets.bottom});
  return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

Rect grown(Rect r, float by) { return {r.min - Vec2{by, by}, r.max + Vec2{by, by}}; }

TEST(CanvasFit, TheReferenceFitsThePartLeftClear) {
  struct Case {
    const char* name;
    Vec2 screen;
    ScreenInsets insets;
    float scale;
  };
  const Case cases[] = {
      {"no insets: the plain fit", {1080, 1920}, {}, 1.0f},
      // Tall enough that the notch and the bar leave the reference room: the width decides.
      {"tall phone", kPhone, kNotch, 1170.0f / 1080},
      // A 9:16 screen with a notch: the height left clear decides.
      {"9:16 with a notch", {1080, 1920}, {120, 0, 60, 0}, (1920.0f - 180) / 1920},
      {"turned, notch at the side", {2532, 1170}, {0, 141, 63, 141}, (1170.0f - 63) / 1080},
      // Nothing left clear: a pixel each way, never a zero or negative scale.
      {"insets over the whole screen", {100, 100}, {80, 80, 80, 80}, 1.0f / 1920},
  };
  for (const Case& c : cases) {
    const Vec2 reference = c.screen.x > c.screen.y ? Vec2{1920, 1080} : kReferenceSize;
    const float scale = canvasScale(reference, c.screen, c.insets);
    EXPECT_NEAR(scale, c.scale, 1e-4f) << c.name;
    // The canvas still spans the whole window, and a point maps there and back.
    const Vec2 size = canvasSizeFor(reference, c.screen, c.insets);
    EXPECT_NEAR(size.x * scale, c.screen.x, 1e-2f) << c.name;
    EXPECT_NEAR(size.y * scale, c.screen.y, 1e-2f) << c.name;
    const Vec2 pixel{c.screen.x * 0.25f, c.screen.y * 0.8f};
    const Vec2 back = canvasToScreen(screenToCanvas(pixel, c.screen, reference, c.insets), c.screen, reference, c.insets);
    EXPECT_NEAR(back.x, pixel.x, 1e-2f) << c.name;
    EXPECT_NEAR(back.y, pixel.y, 1e-2f) << c.name;
  }
}

class SafeInsetsTest : public testing::UiFixture {
 protected:
  void lay(Vec2 screen, ScreenInsets insets) {
    world.context().safeInsets = insets;
    layoutCanvas(world, screen);
  }
  // A rect anchored to a point of its parent, its pivot on that point.
  UiRect& pinned(const std::string& name, Node& parent, Vec2 anchor, Vec2 size) {
    UiRect& r = rect(name, parent, {0, 0}, size);
    r.setAnchors(anchor, anchor);
    r.setPivot(anchor);
    return r;
  }
  UiRect& stretched(const std::string& name, Node& parent) {
    UiRect& r = rect(name, parent, {0, 0}, {0, 0});
    r.setAnchors({0, 0}, {1, 1});
    return r;
  }
};

TEST_F(SafeInsetsTest, PointAnchoredElementsOfTheScreenStayClearWhileBackdropsCoverIt) {
  UiRect& corner = pinned("corner", canvasNode, {0, 1}, {300, 100});
  UiRect& bottom = pinned("bottom", canvasNode, {0.5f, 0}, {1000, 600});
  UiRect& backdrop = stretched("backdrop", canvasNode);
  // A screen's root stretched over the canvas, and its own corner button.
  UiRect& screenRoot = stretched("screen", canvasNode);
  UiRect& screenButton = pinned("button", screenRoot.node(), {1, 1}, {144, 144});
  // A badge at the top of a panel keeps its place on the panel, wherever the panel is.
  UiRect& panel = pinned("panel", canvasNode, {0.5f, 0.5f}, {400, 400});
  UiRect& badge = pinned("badge", panel.node(), {0.5f, 1}, {40, 40});

  for (const ScreenInsets& insets : {kNotch, ScreenInsets{0, 141, 63, 141}}) {
    const Vec2 screen = insets.left > 0 ? Vec2{kPhone.y, kPhone.x} : kPhone;
    lay(screen, insets);
    const Rect clear = clearPart(*canvas, screen, insets);
    for (const UiRect* r : {&corner, &bottom, &screenButton}) {
      EXPECT_TRUE(inside(boundsOf(r->node()), grown(clear, 0.01f))) << r->node().name() << " under the insets";
      // Against the clear part's edge, not short of it.
      const Rect box = boundsOf(r->node());
      EXPECT_TRUE(std::abs(box.max.y - clear.max.y) < 0.01f || std::abs(box.min.y - clear.min.y) < 0.01f)
          << r->node().name();
    }
    EXPECT_EQ(boundsOf(backdrop.node()), canvas->rect()) << "the backdrop runs under the notch";
    const Rect panelBox = boundsOf(panel.node());
    EXPECT_NEAR(boundsOf(badge.node()).max.y, panelBox.max.y, 1e-3f) << "the badge left its panel's edge";
  }

  // Without insets, nothing moves from where it always was.
  lay(kPhone, {});
  EXPECT_FLOAT_EQ(boundsOf(corner.node()).max.y, canvas->rect().max.y);
  EXPECT_FLOAT_EQ(boundsOf(corner.node()).min.x, canvas->rect().min.x);
  EXPECT_EQ(canvas->safeRect(), canvas->rect());
}

TEST_F(SafeInsetsTest, ASlidingScreenKeepsItsElementsClearOfTheInsetsAsItMoves) {
  UiRect& screenRoot = stretched("screen", canvasNode);
  UiRect& title = pinned("title", screenRoot.node(), {0.5f, 1}, {600, 120});
  lay(kPhone, kNotch);
  const float top = boundsOf(title.node()).max.y;
  // Halfway in from the right: the title moves with its screen, still below the notch.
  screenRoot.setAnchoredPosition({300, 0});
  layoutCanvas(world, kPhone);
  EXPECT_NEAR(boundsOf(title.node()).max.y, top, 1e-3f);
  EXPECT_NEAR(boundsOf(title.node()).center().x, 300, 1e-3f);
}

TEST_F(SafeInsetsTest, NewInsetsLayTheScreenOutAgainAndTapsFollow) {
  UiButton& pause = button("pause", canvasNode, {0, 0}, {144, 144});
  UiRect& r = *pause.node().get<UiRect>();
  r.setAnchors({1, 1}, {1, 1});
  r.setPivot({1, 1});
  LayoutGate gate;
  gate.layout(world, kPhone);
  const Vec2 before = canvas->canvasToScreen(boundsOf(r.node()).center());
  // The page measures its insets after the first frames (a phone turned, a notch found late).
  world.context().safeInsets = kNotch;
  EXPECT_TRUE(gate.layout(world, kPhone));
  const Vec2 after = canvas->canvasToScreen(boundsOf(r.node()).center());
  EXPECT_GT(after.y, before.y + kNotch.top - 1) << "the pause button stayed under the notch";
  EXPECT_EQ(hitTestScreen(world, after, kPhone), &pause);
  EXPECT_EQ(hitTestScreen(world, {after.x, kNotch.top * 0.5f}, kPhone), nullptr);
}

TEST_F(SafeInsetsTest, AWorldSpaceCanvasHasNoScreenEdges) {
  canvas->worldSpace = true;
  UiRect& corner = pinned("corner", canvasNode, {0, 1}, {100, 100});
  lay(kPhone, kNotch);
  EXPECT_FLOAT_EQ(boundsOf(corner.node()).max.y, kReferenceSize.y * 0.5f);
}

}  // namespace
}  // namespace platform

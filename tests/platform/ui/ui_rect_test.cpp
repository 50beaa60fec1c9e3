// Layout rectangles: where anchors, pivot, anchored position and size put an element, and
// that the layout stays live (setters, direct moves, window size).
#include "platform/ui/ui_rect.h"

#include "platform/ui/canvas.h"
#include "platform/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::UiFixture;

void expectVec(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vec2 position;  // expected local position (canvas coordinates here)
  Vec2 size;      // expected rect size
};

class UiRectTest : public UiFixture {};

TEST_F(UiRectTest, AnchorsPivotAndOffsetsPlaceTheRectInTheCanvas) {
  // The canvas is 1080 x 1920 centred on the origin: x in [-540, 540], y in [-960, 960].
  const AnchorCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0, 0}, {100, 50}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-530, -940}, {100, 50}},
      {"top-right, pivot at its own corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {530, 950}, {100, 50}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {0, 0}, {1040, 1880}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 200}, {0, 940}, {1080, 200}},
      {"middle half, pivot left", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {0, 0}, {0, 100}, {-270, 0}, {540, 100}},
  };
  for (const auto& c : cases) {
    auto& r = rect(c.name, {0, 0}, {0, 0});
    r.setAnchors(c.anchorMin, c.anchorMax);
    r.setPivot(c.pivot);
    r.setSizeDelta(c.sizeDelta);
    r.setAnchoredPosition(c.anchoredPosition);
    const Vec3 p = r.node().position();
    expectVec({p.x, p.y}, c.position, c.name);
    expectVec(r.size(), c.size, c.name);
    // The rect sits around the pivot in the node's own space.
    expectVec(r.rect().min, -c.pivot * c.size, c.name);
  }
}

TEST_F(UiRectTest, ChildrenAreLaidOutAgainstTheirParentsRectAndFollowItsChanges) {
  auto& panel = rect("panel", {100, 0}, {200, 100});
  panel.setPivot({0, 0});  // the panel's local space now starts at its lower-left corner
  auto& fill = rect("fill", panel.node(), {0, 0}, {-20, -20});
  fill.setAnchors({0, 0}, {1, 1});
  auto& badge = rect("badge", panel.node(), {0, 0}, {10, 10});
  badge.setAnchors({1, 1}, {1, 1});

  expectVec(fill.size(), {180, 80}, "stretched child");
  const Vec3 badgeAt = badge.node().position();
  expectVec({badgeAt.x, badgeAt.y}, {100 + 200, 0 + 100}, "corner child in canvas space");

  // A setter on the parent lays the subtree out at once, without a layout pass.
  panel.setSizeDelta({400, 300});
  expectVec(fill.size(), {380, 280}, "after the parent grew");
  const Vec3 movedBadge = badge.node().position();
  expectVec({movedBadge.x, movedBadge.y}, {100 + 400, 300}, "corner child after the parent grew");
}

TEST_F(UiRectTest, ADirectMoveOfTheNodeIsKeptByTheLayout) {
  // Tweens move UI nodes by their local position; the layout must not snap them back.
  auto& r = rect("avatar", {0, 0}, {50, 50});
  r.node().setLocalPosition({110, 30, 0});
  expectVec(r.anchoredPosition(), {110, 30}, "read before any layout");
  layoutCanvas(world);
  const Vec3 p = r.node().localPosition();
  expectVec({p.x, p.y}, {110, 30}, "after the layout pass");
  r.setSizeDelta({80, 80});
  expectVec(r.anchoredPosition(), {110, 30}, "after a size change");

  // An explicit anchored position wins over an earlier direct move.
  r.node().setLocalPosition({5, 5, 0});
  r.setAnchoredPosition({-40, 0});
  const Vec3 q = r.node().localPosition();
  expectVec({q.x, q.y}, {-40, 0}, "explicit position");
}

TEST_F(UiRectTest, SetSizeAccountsForStretchedAnchors) {
  auto& r = rect("panel", {0, 0}, {0, 0});
  r.setAnchors({0, 0.5f}, {1, 0.5f});
  r.setSize({1000, 600});
  expectVec(r.sizeDelta(), {1000 - 1080, 600}, "sizeDelta");
  r.setHeight(300);
  expectVec(r.size(), {1000, 300}, "height only");
}

struct ScreenCase {
  Vec2 screen;
  Vec2 canvasSize;
  Vec2 pixel;
  Vec2 canvasPoint;
};

TEST_F(UiRectTest, TheCanvasKeepsTheReferenceAreaAndReachesTheWindowEdges) {
  const ScreenCase cases[] = {
      {{540, 960}, {1080, 1920}, {270, 480}, {0, 0}},        // the default window
      {{540, 960}, {1080, 1920}, {0, 0}, {-540, 960}},       // top-left pixel
      {{1080, 1920}, {1080, 1920}, {1080, 1920}, {540, -960}},
      {{1920, 1080}, {1920 / 0.5625f, 1920}, {0, 540}, {-960 / 0.5625f, 0}},  // landscape: wider canvas
      {{540, 1200}, {1080, 2400}, {540, 0}, {540, 1200}},    // a tall phone: taller canvas
  };
  for (const auto& c : cases) {
    expectVec(canvasSizeFor(kReferenceSize, c.screen), c.canvasSize, "canvas size");
    expectVec(screenToCanvas(c.pixel, c.screen), c.canvasPoint, "screen to canvas");
    expectVec(canvasToScreen(c.canvasPoint, c.screen), c.pixel, "canvas to screen");
  }

  // An element anchored to the right edge moves with the window's edge.
  auto& r = rect("pause", {0, 0}, {100, 100});
  r.setAnchors({1, 1}, {1, 1});
  r.setPivot({1, 1});
  layoutCanvas(world, {1920, 1080});
  EXPECT_NEAR(r.node().position().x, 960 / 0.5625f, 1e-2f);
  layoutCanvas(world, {540, 960});
  EXPECT_NEAR(r.node().position().x, 540, 1e-3f);
}

TEST_F(UiRectTest, NodeScaleScalesTheDrawnCornersNotTheLayout) {
  auto& r = rect("card", {100, 0}, {80, 120});
  r.node().setLocalScale({0.5f, 0.5f, 1});
  expectVec(r.size(), {80, 120}, "layout size");
  const auto corners = r.worldCorners();
  expectVec({corners[0].x, corners[0].y}, {100 - 20, -30}, "lower-left corner");
  expectVec({corners[2].x, corners[2].y}, {100 + 20, 30}, "upper-right corner");
}

}  // namespace
}  // namespace platform

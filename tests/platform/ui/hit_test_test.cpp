// Which button a tap presses: topmost first, blocked cards shield what is below, and the
// drawn (scaled, activated) rect is what counts.
#include "platform/ui/hit_test.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

using testing::UiFixture;

// Two 200 x 200 cards; the later one overlaps the right half of the first, like the rows
// of a card pile.
class HitTestTest : public UiFixture {
 protected:
  HitTestTest() : below(button("below", {0, 0}, {200, 200})), above(button("above", {100, 0}, {200, 200})) {}
  UiButton& below;
  UiButton& above;
  const Vec2 overlap{50, 0};
  const Vec2 belowOnly{-50, 0};
};

TEST_F(HitTestTest, TheLaterSiblingIsOnTop) {
  EXPECT_EQ(hitTest(world, overlap), &above);
  EXPECT_EQ(hitTest(world, belowOnly), &below);
  EXPECT_EQ(hitTest(world, {500, 500}), nullptr);
  // Sibling order, not creation order, is drawing order.
  above.node().setSiblingIndex(0);
  EXPECT_EQ(hitTest(world, overlap), &below);
}

TEST_F(HitTestTest, ANonInteractableCardOnTopAbsorbsTheTap) {
  above.setInteractable(false);
  EXPECT_EQ(hitTest(world, overlap), nullptr);
  const UiHit hit = raycastUi(world, overlap);
  EXPECT_EQ(hit.node, &above.node());
  EXPECT_EQ(hit.button, &above);
  EXPECT_FALSE(hit.pressesButton());
  // Where it does not cover the other card, that card is still reachable.
  EXPECT_EQ(hitTest(world, belowOnly), &below);
}

struct PassThroughCase {
  const char* name;
  std::function<void(UiButton& above)> change;
  bool reachesBelow;
};

TEST_F(HitTestTest, WhatLetsATapThroughToTheCardBelow) {
  const PassThroughCase cases[] = {
      {"inactive node", [](UiButton& b) { b.node().setActive(false); }, true},
      {"inactive parent", [this](UiButton& b) {
         Node& holder = world.createNode("holder", &canvasNode);
         b.node().setParent(&holder);
         holder.setActive(false);
       }, true},
      {"scaled to zero", [](UiButton& b) { b.node().setLocalScale({0, 0, 0}); }, true},
      {"scaled to a quarter", [](UiButton& b) { b.node().setLocalScale({0.25f, 0.25f, 1}); }, true},
      {"group not blocking", [](UiButton& b) { b.node().add<CanvasGroup>().setBlocksRaycasts(false); }, true},
      {"group not interactable", [](UiButton& b) { b.node().add<CanvasGroup>().setInteractable(false); }, false},
      {"transparent image", [](UiButton& b) { b.node().get<UiImage>()->setColor(kClear); }, false},
      {"mirrored about y", [](UiButton& b) { b.node().setLocalEuler({0, 180, 0}); }, false},
  };
  for (const auto& c : cases) {
    Node& fresh = button(std::string("top ") + c.name, {100, 0}, {200, 200}).node();
    above.node().setActive(false);  // only the fresh card and `below` are in play
    c.change(*fresh.get<UiButton>());
    UiButton* got = hitTest(world, overlap);
    if (c.reachesBelow)
      EXPECT_EQ(got, &below) << c.name;
    else
      EXPECT_NE(got, &below) << c.name;
    world.destroy(fresh);
    world.flushDestroyed();
  }
}

TEST_F(HitTestTest, AScaledDownButtonShrinksItsHitArea) {
  above.node().setActive(false);
  below.node().setLocalScale({0.5f, 0.5f, 1});  // drawn 100 x 100 around (0, 0)
  EXPECT_EQ(hitTest(world, {45, 45}), &below);
  EXPECT_EQ(hitTest(world, {55, 0}), nullptr);
  below.node().setLocalScale({1.5f, 1.5f, 1});  // a grown button reaches further
  EXPECT_EQ(hitTest(world, {140, 0}), &below);
}

TEST_F(HitTestTest, ChildrenAreOnTopOfTheirParentAndDecorationsPassTapsUp) {
  above.node().setActive(false);
  UiButton& inner = button("inner", below.node(), {50, 50}, {40, 40});
  EXPECT_EQ(hitTest(world, {50, 50}), &inner);

  // A label or an icon on a button: it catches the tap, and the button above it gets it.
  auto& icon = rect("icon", below.node(), {-50, -50}, {40, 40});
  icon.node().add<UiImage>();
  EXPECT_EQ(raycastUi(world, {-50, -50}).node, &icon.node());
  EXPECT_EQ(hitTest(world, {-50, -50}), &below);

  // A text does not catch taps unless asked to.
  auto& label = rect("label", canvasNode, {0, 0}, {400, 400});
  label.node().add<UiText>().setText("PLAYER TURN");
  EXPECT_EQ(hitTest(world, {0, 0}), &below);
  label.node().get<UiText>()->setRaycastTarget(true);
  EXPECT_EQ(hitTest(world, {0, 0}), nullptr);
}

TEST_F(HitTestTest, AHigherCanvasTakesTapsFirstAndWorldCanvasesNever) {
  Node& overlayNode = world.createNode("overlay");
  auto& overlay = overlayNode.add<Canvas>();
  overlay.sortingOrder = 5;
  UiButton& pause = button("pause", overlayNode, belowOnly, {50, 50});
  // Canvases stack by their sorting order, not by when they were made.
  EXPECT_EQ(hitTest(world, belowOnly), &pause);
  overlay.sortingOrder = -1;
  EXPECT_EQ(hitTest(world, belowOnly), &below);
  overlay.sortingOrder = 5;
  overlay.worldSpace = true;
  EXPECT_EQ(hitTest(world, belowOnly), &below);
}

TEST_F(HitTestTest, QueuedTapsPressButtonsAtDispatchInWindowPixels) {
  UiInput input(world);
  std::vector<std::string> pressed;
  above.addTapHandler([&] { pressed.push_back("above"); });
  below.addTapHandler([&] { pressed.push_back("below"); });

  // A 540 x 960 window: half a reference pixel per screen pixel, origin top left.
  const Vec2 window{540, 960};
  input.queueTap(canvasToScreen(overlap, window));
  input.queueTap(canvasToScreen(belowOnly, window));
  input.queueTap({5, 5});  // the empty top-left corner
  EXPECT_TRUE(pressed.empty());  // nothing happens before the frame's input phase
  input.dispatch(window);
  EXPECT_EQ(pressed, (std::vector<std::string>{"above", "below"}));
  EXPECT_EQ(input.tapsDelivered(), 3);
  EXPECT_EQ(input.tapsThatPressed(), 2);
  EXPECT_EQ(input.pendingTaps(), 0);

  // A handler that blocks the card below takes effect for the next tap of the same frame.
  above.addTapHandler([&] { below.setInteractable(false); });
  input.queueCanvasTap(overlap);
  input.queueCanvasTap(belowOnly);
  input.dispatch(window);
  EXPECT_EQ(pressed.back(), "above");
  EXPECT_EQ(below.pressCount(), 1);
}

// A tap that a blocked card absorbs is handed to its refusal handlers (in window pixels
// and on the canvas alike), never to its tap handlers, and reaches nothing below it.
TEST_F(HitTestTest, AnAbsorbedTapGoesToTheRefusalHandlersOnly) {
  UiInput input(world);
  std::vector<std::string> seen;
  above.addTapHandler([&] { seen.push_back("above pressed"); });
  above.addRefusedTapHandler([&] { seen.push_back("above refused"); });
  below.addTapHandler([&] { seen.push_back("below pressed"); });
  below.addRefusedTapHandler([&] { seen.push_back("below refused"); });
  above.setInteractable(false);

  const Vec2 window{540, 960};
  input.queueTap(canvasToScreen(overlap, window));
  input.queueCanvasTap(overlap);
  input.queueCanvasTap(belowOnly);
  input.queueCanvasTap({500, 500});  // nothing there: nobody hears of it
  input.dispatch(window);
  EXPECT_EQ(seen, (std::vector<std::string>{"above refused", "above refused", "below pressed"}));
  EXPECT_EQ(above.refusedCount(), 2);
  EXPECT_EQ(above.pressCount(), 0);
  EXPECT_EQ(input.tapsThatPressed(), 1);

  // Interactable again, it is pressed, not refused.
  above.setInteractable(true);
  input.queueCanvasTap(overlap);
  input.dispatch(window);
  EXPECT_EQ(seen.back(), "above pressed");
  EXPECT_EQ(above.refusedCount(), 2);
}

}  // namespace
}  // namespace platform

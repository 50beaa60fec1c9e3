#include "platform/ui/orientation_anchors.h"

#include "platform/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

class OrientationAnchorsTest : public UiFixture {};

// A board along the bottom edge that goes to the right edge when the window is turned, and
// keeps a move made in between until the next turn.
TEST_F(OrientationAnchorsTest, AppliesThePlacementOfTheCanvasShapeOnlyWhenTheShapeTurns) {
  UiRect& board = rect("board", {0, -630}, {1000, 640});
  auto& anchors = board.node().add<OrientationAnchors>();
  anchors.portrait = {{0.5f, 0}, {0.5f, 0}, {0, 330}};
  anchors.landscape = {{1, 0.5f}, {1, 0.5f}, {-530, -215}};
  anchors.landscapeFrom = 1.2f;

  struct Case {
    Vec2 screen;
    bool landscape;
    Vec2 anchor;
    Vec2 position;
  };
  const Case cases[] = {
      {{1080, 1920}, false, {0.5f, 0}, {0, 330}},
      {{1080, 2520}, false, {0.5f, 0}, {0, 330}},
      {{1200, 1080}, false, {0.5f, 0}, {0, 330}},  // nearly square: the board stays below
      {{1920, 1080}, true, {1, 0.5f}, {-530, -215}},
      {{1080, 1920}, false, {0.5f, 0}, {0, 330}},
  };
  for (const Case& c : cases) {
    canvas->setScreenSize(c.screen);
    anchors.onFrame(0);
    EXPECT_EQ(anchors.inLandscape(), c.landscape) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(board.anchorMin(), c.anchor);
    EXPECT_EQ(board.anchorMax(), c.anchor);
    EXPECT_EQ(board.anchoredPosition(), c.position);
    EXPECT_EQ(board.sizeDelta(), (Vec2{1000, 640}));
  }

  board.setAnchoredPosition({0, 300});  // a tween's move, say
  canvas->setScreenSize({1080, 2340});
  anchors.onFrame(0);
  EXPECT_EQ(board.anchoredPosition(), (Vec2{0, 300})) << "the shape did not turn";
}

}  // namespace
}  // namespace platform::testing

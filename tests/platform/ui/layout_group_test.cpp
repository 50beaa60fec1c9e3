// Layout containers: the positions and sizes they give their children.
#include "platform/ui/box_layout.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using testing::UiFixture;

// Checks the arithmetic of the grid, horizontal and vertical layouts by building a small panel,
// running a layout on it and comparing child centres and sizes with hand-computed numbers. The
// panels sit at the canvas centre with y pointing up, so the edges of a 400 wide panel are at -200
// and 200. Children get their sizes and any pivot or active change before the layout runs, because
// positions are only read afterwards.
class LayoutGroupTest : public UiFixture {
 protected:
  // A 400 x 400 panel at the canvas centre with `count` 30 x 30 children.
  std::vector<UiRect*> panelWithChildren(int count) {
    panel = &rect("panel", {0, 0}, {400, 400});
    std::vector<UiRect*> children;
    // All children start at the same spot, so any spread between them comes from the layout.
    for (int i = 0; i < count; ++i) children.push_back(&rect("child", panel->node(), {0, 0}, {30, 30}));
    return children;
  }
  // The node's position is its pivot, so the rect's own centre is added to get the middle whatever
  // the pivot. The sum ignores scale and rotation, which these tests leave alone.
  static Vec2 centre(const UiRect& r) {
    const Vec3 p = r.node().position();
    return Vec2(p.x, p.y) + r.rect().center();
  }
  // Unset until panelWithChildren or the test itself assigns it.
  UiRect* panel = nullptr;
};

// The centres are listed in the order of the test's probe array, so the two must change together.
struct GridCase {
  const char* name;
  GridLayout::Corner corner;
  Alignment alignment;
  std::vector<Vec2> centres;  // of children 0, 1, 3 and 4
};

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCornerAndAlignsTheBlock) {
  // Five 100 x 100 cells, 10 apart, three columns: a 320 x 210 block in a 400 x 400 panel.
  const GridCase cases[] = {
      {"upper left", GridLayout::Corner::UpperLeft, Alignment::UpperLeft, {{-150, 150}, {-40, 150}, {-150, 40}, {-40, 40}}},
      {"centred block", GridLayout::Corner::UpperLeft, Alignment::MiddleCenter, {{-110, 55}, {0, 55}, {-110, -55}, {0, -55}}},
      {"from the lower right", GridLayout::Corner::LowerRight, Alignment::UpperLeft, {{70, 40}, {-40, 40}, {70, 150}, {-40, 150}}},
  };
  for (const auto& c : cases) {
    const auto children = panelWithChildren(5);
    auto& grid = panel->node().add<GridLayout>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.constraint = GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    // The start corner picks the cell of child 0 inside the block, while the alignment places the
    // block. From the lower right with upper-left alignment, the block spans x -200 to 120 and y
    // -10 to 200, so child 0 is centred at (70, 40) and child 3 lands one row higher, at y 150.
    grid.startCorner = c.corner;
    grid.childAlignment = c.alignment;
    layoutCanvas(world);
    // Children 0 and 1 show the step along a row, 3 and 4 the step to the next one.
    const int probe[] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
      const Vec2 at = centre(*children[static_cast<size_t>(probe[i])]);
      EXPECT_NEAR(at.x, c.centres[static_cast<size_t>(i)].x, 1e-3f) << c.name << " child " << probe[i];
      EXPECT_NEAR(at.y, c.centres[static_cast<size_t>(i)].y, 1e-3f) << c.name << " child " << probe[i];
      EXPECT_EQ(children[static_cast<size_t>(probe[i])]->size(), Vec2(100, 100)) << c.name;
    }
    // Each case builds its own panel; the pointers to this one must not be used after the flush.
    world.destroy(panel->node());
    world.flushDestroyed();
  }
}

TEST_F(LayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllowsAndSkipsInactiveChildren) {
  const auto children = panelWithChildren(5);
  auto& grid = panel->node().add<GridLayout>();
  grid.cellSize = {120, 100};
  grid.spacing = {20, 0};
  grid.padding = {10, 10, 0, 0};
  children[1]->node().setActive(false);  // takes no cell
  grid.arrange();
  // Inner width 380 fits two 120 + 20 columns (a third needs 400).
  EXPECT_NEAR(centre(*children[0]).x, -200 + 10 + 60, 1e-3f);
  EXPECT_NEAR(centre(*children[2]).x, -200 + 10 + 140 + 60, 1e-3f);
  EXPECT_NEAR(centre(*children[3]).y, 200 - 100 - 50, 1e-3f);  // second row
  // Child 3 opens the second row only because child 1 is skipped; if it were counted, child 3
  // would be in the second column.
  EXPECT_NEAR(centre(*children[3]).x, centre(*children[0]).x, 1e-3f);
}

TEST_F(LayoutGroupTest, GridHonoursTheChildPivot) {
  const auto children = panelWithChildren(1);
  children[0]->setPivot({0, 0});
  auto& grid = panel->node().add<GridLayout>();
  grid.cellSize = {100, 50};
  grid.arrange();
  const Vec3 p = children[0]->node().position();
  EXPECT_NEAR(p.x, -200, 1e-3f);       // the pivot is the cell's lower-left corner
  EXPECT_NEAR(p.y, 200 - 50, 1e-3f);
}

TEST_F(LayoutGroupTest, HorizontalLayoutRunsLeftToRightWithSpacingPaddingAndAlignment) {
  panel = &rect("bar", {0, 0}, {500, 100});
  auto& a = rect("a", panel->node(), {0, 0}, {100, 50});
  auto& b = rect("b", panel->node(), {0, 0}, {50, 40});
  auto& row = panel->node().add<HorizontalLayout>();
  row.spacing = 10;
  row.padding.left = 20;
  row.childAlignment = Alignment::MiddleLeft;
  row.arrange();
  EXPECT_NEAR(centre(a).x, -250 + 20 + 50, 1e-3f);
  EXPECT_NEAR(centre(b).x, -250 + 20 + 100 + 10 + 25, 1e-3f);
  EXPECT_NEAR(centre(a).y, 0, 1e-3f);
  EXPECT_EQ(b.size(), Vec2(50, 40));  // sizes untouched without size control

  row.childAlignment = Alignment::LowerRight;
  // The row now ends at the right edge, so b, the last child, touches it.
  row.arrange();
  EXPECT_NEAR(centre(b).x, 250 - 25, 1e-3f);
  EXPECT_NEAR(centre(b).y, -50 + 20, 1e-3f);

  row.controlChildWidth = true;
  row.controlChildHeight = true;
  row.arrange();
  // The width left after padding and spacing is split evenly, 235 each, although a and b began at
  // 100 and 50.
  EXPECT_NEAR(a.size().x, (500 - 20 - 10) / 2.0f, 1e-3f);
  EXPECT_NEAR(a.size().y, 100, 1e-3f);
  EXPECT_NEAR(centre(a).x, -250 + 20 + 235 / 2.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, VerticalLayoutRunsTopToBottom) {
  panel = &rect("list", {0, 0}, {200, 400});
  auto& a = rect("a", panel->node(), {0, 0}, {200, 100});
  auto& b = rect("b", panel->node(), {0, 0}, {200, 100});
  auto& column = panel->node().add<VerticalLayout>();
  column.spacing = 20;
  column.childAlignment = Alignment::UpperCenter;
  column.arrange();
  // The first child touches the panel's top edge at 200, giving centres at 150 and 30.
  EXPECT_NEAR(centre(a).y, 200 - 50, 1e-3f);
  EXPECT_NEAR(centre(b).y, 200 - 100 - 20 - 50, 1e-3f);
}

}  // namespace
}  // namespace platform

// The frame's layout pass runs only after a change, and every kind of change that moves a
// layout still reaches it.
#include "platform/core/world.h"
#include "platform/ui/box_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace platform {
namespace {

constexpr Vec2 kScreen{540, 960};

// A canvas with a row of three 100 x 100 rects, 10 apart, and a rect anchored to the
// canvas's right edge.
struct Row {
  World world;
  Node& canvasNode = world.createNode("Canvas");
  Canvas& canvas = canvasNode.add<Canvas>();
  UiRect* panel = nullptr;
  UiRect* edge = nullptr;
  std::vector<UiRect*> cells;
  LayoutGate gate;

  Row() {
    panel = &rectOn(canvasNode, {1000, 200});
    auto& row = panel->node().add<HorizontalLayout>();
    row.spacing = 10;
    for (int i = 0; i < 3; ++i) cells.push_back(&rectOn(panel->node(), {100, 100}));
    edge = &rectOn(canvasNode, {50, 50});
    edge->setAnchors({1, 0.5f}, {1, 0.5f});
    // Settle: a pass, and the one after it that finds nothing left to move.
    gate.layout(world, kScreen);
    gate.layout(world, kScreen);
  }
  UiRect& rectOn(Node& parent, Vec2 size) {
    auto& r = world.createNode("rect", &parent).add<UiRect>();
    r.setSizeDelta(size);
    return r;
  }
  static float x(const UiRect* r) { return r->node().localPosition().x; }
};

TEST(LayoutGate, SkipsUnchangedFramesAndLaysOutAfterEachKindOfChange) {
  struct Case {
    const char* name;
    std::function<void(Row&)> change;
    Vec2 screen;
    std::function<bool(Row&, float cell1Before, float edgeBefore)> moved;
  };
  const auto cell1Moved = [](Row& r, float before, float) { return Row::x(r.cells[1]) != before; };
  const auto edgeMoved = [](Row& r, float, float before) { return Row::x(r.edge) != before; };
  const Case cases[] = {
      {"cell deactivated", [](Row& r) { r.cells[0]->node().setActive(false); }, kScreen, cell1Moved},
      {"cell resized", [](Row& r) { r.cells[0]->setSizeDelta({160, 100}); }, kScreen, cell1Moved},
      {"cells reordered", [](Row& r) { r.cells[0]->node().setSiblingIndex(2); }, kScreen, cell1Moved},
      {"cell moved by hand snaps back",
       [](Row& r) { r.cells[1]->node().setLocalPosition({500, 500, 0}); }, kScreen,
       [](Row& r, float before, float) { return Row::x(r.cells[1]) == before; }},
      {"cell destroyed",
       [](Row& r) {
         r.world.destroy(r.cells[0]->node());
         r.world.flushDestroyed();
       },
       kScreen, cell1Moved},
      {"cell added in front",
       [](Row& r) { r.rectOn(r.panel->node(), {100, 100}).node().setSiblingIndex(0); }, kScreen, cell1Moved},
      {"cell taken out of the row", [](Row& r) { r.cells[0]->node().setParent(&r.canvasNode); }, kScreen,
       cell1Moved},
      {"wider screen", [](Row&) {}, {1080, 960}, edgeMoved},
      {"canvas reference size", [](Row& r) { r.canvas.referenceSize = {2160, 1920}; }, kScreen, edgeMoved},
  };
  for (const Case& c : cases) {
    auto row = std::make_unique<Row>();
    EXPECT_FALSE(row->gate.layout(row->world, kScreen)) << c.name << ": nothing changed yet";
    const float cell1 = Row::x(row->cells[1]);
    const float edge = Row::x(row->edge);
    c.change(*row);
    EXPECT_TRUE(row->gate.layout(row->world, c.screen)) << c.name;
    EXPECT_TRUE(c.moved(*row, cell1, edge)) << c.name;
  }
}

// Only the changed part is laid out again: a rect whose container settings changed with
// nothing noted stays where it was while a change elsewhere is laid out.
TEST(LayoutGate, LaysOutOnlyWhereSomethingChanged) {
  Row row;
  auto* group = row.panel->node().get<HorizontalLayout>();
  group->spacing = 50;  // not noted: takes effect with the next change in the row
  const float cell1 = Row::x(row.cells[1]);
  row.edge->setSizeDelta({60, 60});
  EXPECT_TRUE(row.gate.layout(row.world, kScreen));
  EXPECT_EQ(Row::x(row.cells[1]), cell1) << "the row was laid out without a change in it";
  row.cells[2]->setSizeDelta({100, 120});
  EXPECT_TRUE(row.gate.layout(row.world, kScreen));
  EXPECT_NE(Row::x(row.cells[1]), cell1);
}

// A canvas made after the first pass is laid out whole.
TEST(LayoutGate, LaysOutCanvasesThatAppearLater) {
  Row row;
  Node& second = row.world.createNode("Second");
  auto& canvas = second.add<Canvas>();
  auto& corner = row.rectOn(second, {10, 10});
  corner.setAnchors({1, 1}, {1, 1});
  canvas.referenceSize = {2000, 1000};
  EXPECT_TRUE(row.gate.layout(row.world, kScreen));
  // Laid out for the screen: the canvas grows taller than its reference size and the
  // corner goes with its top edge.
  EXPECT_GT(canvas.size().y, 1000);
  EXPECT_FLOAT_EQ(corner.node().localPosition().y, canvas.size().y / 2);
  row.gate.layout(row.world, kScreen);  // settles what the pass moved
  EXPECT_FALSE(row.gate.layout(row.world, kScreen));
  // With the list of canvases unchanged, a change of the second one's settings is still seen.
  const float cornerBefore = corner.node().localPosition().y;
  canvas.referenceSize = {1000, 1000};
  EXPECT_TRUE(row.gate.layout(row.world, kScreen));
  EXPECT_NE(corner.node().localPosition().y, cornerBefore);
  EXPECT_FLOAT_EQ(corner.node().localPosition().y, canvas.size().y / 2);
}

// Root canvases come in drawing order: screen canvases before world ones, by sorting order,
// then in scene order; canvases inside another, disabled or under an inactive node are left
// out.
TEST(RootCanvases, ComeInDrawingOrderWithoutNestedOrInactiveOnes) {
  World world;
  auto canvasOn = [&world](const char* name, Node* parent, int order, bool worldSpace = false) -> Canvas& {
    auto& c = world.createNode(name, parent).add<Canvas>();
    c.sortingOrder = order;
    c.worldSpace = worldSpace;
    return c;
  };
  Node& holder = world.createNode("holder");
  Canvas& late = canvasOn("late", &holder, 0);
  Canvas& top = canvasOn("top", nullptr, 5);
  Canvas& early = canvasOn("early", nullptr, 0);
  early.node().setParent(&holder);
  early.node().setSiblingIndex(0);
  Canvas& inWorld = canvasOn("world", nullptr, -3, true);
  canvasOn("nested", &top.node(), 9);
  canvasOn("disabled", nullptr, 1).setEnabled(false);
  Node& off = world.createNode("off");
  canvasOn("under inactive", &off, 1);
  off.setActive(false);

  const std::vector<Canvas*> expected{&early, &late, &top, &inWorld};
  EXPECT_EQ(rootCanvases(world), expected);
  world.destroy(late.node());
  world.flushDestroyed();
  EXPECT_EQ(rootCanvases(world), (std::vector<Canvas*>{&early, &top, &inWorld}));
}

}  // namespace
}  // namespace platform

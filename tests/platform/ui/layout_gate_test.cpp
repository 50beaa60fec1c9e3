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

}  // namespace
}  // namespace platform

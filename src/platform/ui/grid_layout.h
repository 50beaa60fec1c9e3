// Places the children in a grid of equal cells, filling rows (or columns) from a corner.
// Every child gets the cell size. The block of used cells is aligned inside the padded
// rect by childAlignment.
#pragma once

#include "platform/ui/layout_group.h"

namespace platform {

class GridLayout : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };  // which way consecutive children go first
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  // Flexible: as many columns (rows for a vertical start axis) as fit in the rect.
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Column and row of the child at `index` among `count`, counted from the top-left cell.
  struct Cell {
    int column = 0;
    int row = 0;
  };
  [[nodiscard]] Cell cellOf(int index, int count, Vec2 innerSize) const;

 protected:
  void place(UiRect& self, const std::vector<UiRect*>& children) override;

 private:
  void gridShape(int count, Vec2 innerSize, int& columns, int& rows) const;
};

}  // namespace platform

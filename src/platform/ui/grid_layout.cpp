/*
 * Turns a child count and the padded rect into cell rectangles. place() asks gridShape for the
 * used block, aligns that block, then asks cellOf for each child's cell and hands the resulting
 * rectangle to the child. cellOf derives the same shape again from the same count and inner size,
 * so both must receive identical values.
 */
#include "platform/ui/grid_layout.h"

#include "platform/ui/ui_rect.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// n cells need n - 1 gaps, so one extra spacing is added before dividing: 320 wide with cells of
// 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that fits
// exactly.
int fitCount(float available, float cell, float spacing) {
  const float step = cell + spacing;
  if (step <= 0) return 1;
  return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / step)));
}
int ceilDiv(int a, int b) { return (a + b - 1) / b; }
}  // namespace

// The shape of the block of cells actually used: never wider or taller than the children
// need, so that alignment centres a short grid.
void GridLayout::gridShape(int count, Vec2 innerSize, int& columns, int& rows) const {
  // An empty grid stays 0 by 0, which cellOf checks before it divides.
  columns = rows = 0;
  if (count <= 0) return;
  const int fixed = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::min(fixed, count);
    rows = ceilDiv(count, fixed);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::min(fixed, count);
    columns = ceilDiv(count, fixed);
  } else if (startAxis == Axis::Horizontal) {
    columns = std::min(fitCount(innerSize.x, cellSize.x, spacing.x), count);
    rows = ceilDiv(count, columns);
  } else {
    rows = std::min(fitCount(innerSize.y, cellSize.y, spacing.y), count);
    columns = ceilDiv(count, rows);
  }
}

GridLayout::Cell GridLayout::cellOf(int index, int count, Vec2 innerSize) const {
  int columns = 0, rows = 0;
  gridShape(count, innerSize, columns, rows);
  if (columns == 0) return {};
  Cell cell;
  if (startAxis == Axis::Horizontal) {
    cell = {index % columns, index / columns};
  } else {
    cell = {index / rows, index % rows};
  }
  // Mirroring comes after the fill order is settled: in 3 columns, column 0 becomes 2, so a short
  // last row sits at the right.
  if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight) cell.column = columns - 1 - cell.column;
  if (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight) cell.row = rows - 1 - cell.row;
  return cell;
}

void GridLayout::place(UiRect& self, const std::vector<UiRect*>& children) {
  const Rect r = self.rect();
  const Rect inner{{r.min.x + padding.left, r.min.y + padding.bottom}, {r.max.x - padding.right, r.max.y - padding.top}};
  const int count = static_cast<int>(children.size());
  int columns = 0, rows = 0;
  gridShape(count, inner.size(), columns, rows);
  if (count == 0) return;
  const Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  const Vec2 align = alignmentFactor(childAlignment);
  // A block larger than the inner rect makes the difference negative, and it spills over the edges
  // according to the alignment.
  const float left = inner.min.x + (inner.width() - block.x) * align.x;
  const float top = inner.max.y - (inner.height() - block.y) * (1.0f - align.y);
  for (int i = 0; i < count; ++i) {
    const Cell cell = cellOf(i, count, inner.size());
    // Rows count downwards while y points up, hence the subtraction; the last cellSize.y goes from
    // the cell's top edge to its min corner.
    const Vec2 min{left + cell.column * (cellSize.x + spacing.x), top - cell.row * (cellSize.y + spacing.y) - cellSize.y};
    children[static_cast<size_t>(i)]->placeInParent(min, cellSize);
  }
}

}  // namespace platform

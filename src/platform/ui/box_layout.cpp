/*
 * Measures every child before placing any, since where the run starts depends on its total length;
 * vectors indexed by main and cross let one routine serve rows and columns.
 */
#include "platform/ui/box_layout.h"

#include "platform/ui/ui_rect.h"

#include <algorithm>

namespace platform {

void BoxLayout::place(UiRect& self, const std::vector<UiRect*>& children) {
  if (children.empty()) return;
  const Rect r = self.rect();
  const Rect inner{{r.min.x + padding.left, r.min.y + padding.bottom}, {r.max.x - padding.right, r.max.y - padding.top}};
  const int main = axis_;
  const int cross = 1 - axis_;
  const bool controlMain = main == 0 ? controlChildWidth : controlChildHeight;
  const bool controlCross = cross == 0 ? controlChildWidth : controlChildHeight;
  const float n = static_cast<float>(children.size());
  const Vec2 innerSize = inner.size();

  std::vector<Vec2> sizes;
  sizes.reserve(children.size());
  float run = spacing * (n - 1);
  for (UiRect* child : children) {
    Vec2 s = child->size();
    // Gaps come off before the split: length 230, spacing 10 and 4 children give (230 - 30) / 4 =
    // 50 each. The clamp stops gaps wider than the rect from giving negative sizes.
    if (controlMain) s[main] = std::max(0.0f, (innerSize[main] - spacing * (n - 1)) / n);
    if (controlCross) s[cross] = innerSize[cross];
    sizes.push_back(s);
    run += s[main];
  }

  const Vec2 align = alignmentFactor(childAlignment);
  // Along x the run starts at the left; along y it starts at the top and goes down.
  float cursor = main == 0 ? inner.min.x + (innerSize.x - run) * align.x
                           : inner.max.y - (innerSize.y - run) * (1.0f - align.y);
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec2 s = sizes[i];
    Vec2 min;
    if (main == 0) {
      min.x = cursor;
      cursor += s.x + spacing;
    } else {
      // The cursor marks the child's top edge, but placement takes the lower corner.
      min.y = cursor - s.y;
      cursor -= s.y + spacing;
    }
    // A child wider than the rect makes the free space negative, so centring overhangs both sides
    // equally.
    min[cross] = inner.min[cross] + (innerSize[cross] - s[cross]) * align[cross];
    children[i]->placeInParent(min, s);
  }
}

}  // namespace platform

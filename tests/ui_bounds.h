// Screen boxes of interface nodes, for the layout tests: a node's box in world units, and
// whether two boxes lie one inside the other or overlap.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/node.h"
#include "platform/ui/ui_rect.h"

namespace game::testing {

inline platform::Rect boundsOf(const platform::Node& node) {
  const auto corners = node.get<platform::UiRect>()->worldCorners();
  platform::Rect r{{corners[0].x, corners[0].y}, {corners[0].x, corners[0].y}};
  for (const auto& c : corners) {
    r.min = glm::min(r.min, platform::Vec2(c.x, c.y));
    r.max = glm::max(r.max, platform::Vec2(c.x, c.y));
  }
  return r;
}
inline bool inside(const platform::Rect& inner, const platform::Rect& outer) {
  return outer.contains(inner.min) && outer.contains(inner.max);
}
inline bool overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace game::testing

// An axis-aligned rectangle in reference pixels (or any 2D unit), y up.
#pragma once

#include "platform/core/math.h"

namespace platform {

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect fromMinSize(Vec2 min, Vec2 size) { return {min, min + size}; }
  static Rect fromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  [[nodiscard]] Vec2 size() const { return max - min; }
  [[nodiscard]] float width() const { return max.x - min.x; }
  [[nodiscard]] float height() const { return max.y - min.y; }
  [[nodiscard]] Vec2 center() const { return (min + max) * 0.5f; }
  // Edges included.
  [[nodiscard]] bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform

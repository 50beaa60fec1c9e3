// Nine-point alignment shared by texts and layout containers.
#pragma once

#include "platform/core/math.h"

namespace platform {

enum class Alignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Where the aligned thing sits within the free space, per axis: x 0 = left, 1 = right;
// y 0 = bottom, 1 = top (canvas y points up).
inline Vec2 alignmentFactor(Alignment a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace platform

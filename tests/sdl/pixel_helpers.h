// Small helpers for tests that look at rendered pixels.
#pragma once

#include "platform/core/math.h"
#include "platform/sdl/offscreen_renderer.h"

#include <cmath>
#include <functional>

namespace sdltest {

inline float colourDistance(platform::Color a, platform::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

inline bool near(platform::Color a, platform::Color b, float tolerance = 0.12f) {
  return colourDistance(a, b) <= tolerance;
}

// Pixels of the region [x0, x1) x [y0, y1) for which `test` holds.
inline int countPixels(const platform::sdl::OffscreenRenderer& r, int x0, int y0, int x1, int y1,
                       const std::function<bool(platform::Color)>& test) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (test(r.pixel(x, y))) ++n;
  return n;
}

inline std::function<bool(platform::Color)> closeTo(platform::Color c, float tolerance = 0.12f) {
  return [c, tolerance](platform::Color p) { return near(p, c, tolerance); };
}

}  // namespace sdltest

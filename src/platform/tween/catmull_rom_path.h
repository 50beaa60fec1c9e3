// A Catmull-Rom curve through a list of points, walked at constant speed.
//
// The curve passes through every point in order. It is the centripetal kind (knots spaced
// by the square root of the distance between points): with evenly spaced points it is the
// plain uniform curve, and with uneven ones it neither overshoots a short segment nor
// loops back on itself, as the uniform curve does. The two end segments use mirrored
// phantom points (P[-1] = 2 P[0] - P[1], and likewise at the end), so the curve leaves the
// first point heading to the second and arrives at the last from the one before.
//
// A plain Catmull-Rom parameter moves fast on long segments and slowly on short ones;
// at(fraction) instead maps the fraction of the total length to a point, by a table of
// `resolution` samples per segment whose lengths are summed (a higher resolution follows
// the true arc length more closely, at the cost of a bigger table built once).
#pragma once

#include "platform/core/math.h"

#include <vector>

namespace platform {

class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  // Repeated neighbouring points are kept once. `resolution` is clamped to at least 1.
  CatmullRomPath(std::vector<Vec3> points, int resolution);

  // The point at `fraction` of the path's length, 0 giving the first point and 1 the last
  // exactly; fractions outside [0, 1] are clamped. An empty path gives (0, 0, 0).
  [[nodiscard]] Vec3 at(float fraction) const;
  // The point at parameter u of the raw curve: segment floor(u), local parameter u - floor(u).
  [[nodiscard]] Vec3 atParameter(float u) const;

  // Length along the curve as sampled (not the straight polyline through the points).
  [[nodiscard]] float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
  [[nodiscard]] const std::vector<Vec3>& points() const { return points_; }
  [[nodiscard]] int resolution() const { return resolution_; }

 private:
  [[nodiscard]] Vec3 control(int i) const;

  std::vector<Vec3> points_;
  std::vector<float> knots_;  // sqrt of the distance from control(i - 1) to control(i), i = 0..n
  int resolution_ = 1;
  std::vector<float> lengths_;  // cumulative, one entry per sample, lengths_[0] == 0
};

}  // namespace platform

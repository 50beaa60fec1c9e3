#include "platform/tween/catmull_rom_path.h"

#include <algorithm>
#include <cmath>

namespace platform {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : resolution_(std::max(1, resolution)) {
  // A repeated point would make a zero-length segment whose phantom tangents divide
  // nothing but still bend its neighbours; dropping it keeps the curve as drawn.
  for (const Vec3& p : points)
    if (points_.empty() || glm::length(p - points_.back()) > 1e-6f) points_.push_back(p);

  const int segments = static_cast<int>(points_.size()) - 1;
  if (segments < 1) {
    if (!points_.empty()) lengths_.push_back(0);
    return;
  }
  const int n = static_cast<int>(points_.size());
  knots_.reserve(static_cast<size_t>(n + 1));
  for (int i = 0; i <= n; ++i) knots_.push_back(std::sqrt(glm::length(control(i) - control(i - 1))));
  lengths_.reserve(static_cast<size_t>(segments * resolution_ + 1));
  lengths_.push_back(0);
  Vec3 previous = points_.front();
  float total = 0;
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= resolution_; ++k) {
      const Vec3 p = atParameter(static_cast<float>(s) + static_cast<float>(k) / static_cast<float>(resolution_));
      total += glm::length(p - previous);
      lengths_.push_back(total);
      previous = p;
    }
  }
}

Vec3 CatmullRomPath::control(int i) const {
  const int n = static_cast<int>(points_.size());
  if (i < 0) return 2.0f * points_[0] - points_[1];
  if (i >= n) return 2.0f * points_[static_cast<size_t>(n - 1)] - points_[static_cast<size_t>(n - 2)];
  return points_[static_cast<size_t>(i)];
}

Vec3 CatmullRomPath::atParameter(float u) const {
  if (points_.empty()) return Vec3(0);
  const int segments = static_cast<int>(points_.size()) - 1;
  if (segments < 1) return points_.front();
  if (u <= 0) return points_.front();
  if (u >= static_cast<float>(segments)) return points_.back();
  const int s = std::min(static_cast<int>(u), segments - 1);
  const float local = u - static_cast<float>(s);
  const Vec3 p0 = control(s - 1);
  const Vec3 p1 = control(s);
  const Vec3 p2 = control(s + 1);
  const Vec3 p3 = control(s + 2);
  // Knot times t0 = 0 < t1 < t2 < t3; the segment runs from t1 to t2 (Barry and Goldman's
  // pyramid of linear blends). Repeated points were dropped, so no spacing is zero.
  const float t1 = knots_[static_cast<size_t>(s)];
  const float t2 = t1 + knots_[static_cast<size_t>(s + 1)];
  const float t3 = t2 + knots_[static_cast<size_t>(s + 2)];
  const float t = t1 + (t2 - t1) * local;
  const Vec3 a1 = p0 * ((t1 - t) / t1) + p1 * (t / t1);
  const Vec3 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
  const Vec3 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
  const Vec3 b1 = a1 * ((t2 - t) / t2) + a2 * (t / t2);
  const Vec3 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
  return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

Vec3 CatmullRomPath::at(float fraction) const {
  if (points_.empty()) return Vec3(0);
  if (lengths_.size() < 2 || fraction <= 0) return points_.front();
  if (fraction >= 1) return points_.back();
  const float target = fraction * lengths_.back();
  // First sample at or beyond the wanted distance; the parameter is interpolated between
  // it and the one before, then the true curve is evaluated there (not the sampled chord).
  const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), target);
  const auto hi = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - lengths_.begin()));
  const size_t lo = hi - 1;
  const float span = lengths_[hi] - lengths_[lo];
  const float within = span > 0 ? (target - lengths_[lo]) / span : 0;
  const float u = (static_cast<float>(lo) + within) / static_cast<float>(resolution_);
  return atParameter(u);
}

}  // namespace platform

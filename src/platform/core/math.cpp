/*
 * Pure arithmetic for colours, rotations, transforms and number formatting; no function keeps
 * state. The two Euler conversions form a pair: one builds the product y * x * z, the other reads
 * angles from matrix elements that hold for that order alone. Change them together.
 */
#include "platform/core/math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace platform {

// t is not clamped, so values outside 0 to 1 extrapolate.
Color Color::lerp(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
          from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Quat quatFromEuler(Vec3 e) {
  const Vec3 r = glm::radians(e);
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

namespace {
float wrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 359.9995f) d = 0;  // keep -0.0001 from showing as 359.9999
  return d;
}
}  // namespace

Vec3 eulerFromQuat(Quat q) {
  // Inverse of R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  // asin gives -90 to 90 degrees, so an x of 120 returns as an equivalent triple with x at 60.
  float x = std::asin(sinX);
  float y = 0;
  float z = 0;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold everything into y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

Mat4 composeTransform(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns scales along the node's own axes, before the rotation.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

std::string formatVector(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
std::string formatVector(Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }

float headingDegrees(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

float moveTowards(float current, float target, float maxDelta) {
  // Landing exactly on the target prevents overshoot: 0.9 towards 1 by 0.25 gives 1.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace platform

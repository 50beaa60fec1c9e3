#include "platform/physics/node_frame.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/node.h"

namespace platform::physics_detail {

namespace {

constexpr float kTiny = 1e-12f;

bool sameKey(const FrameCache& cache, bool root, const float (&key)[7]) {
  return cache.valid && cache.root == root && std::memcmp(cache.key, key, sizeof key) == 0;
}

void store(FrameCache& cache, bool root, const float (&key)[7]) {
  std::memcpy(cache.key, key, sizeof key);
  cache.root = root;
  cache.valid = true;
}

// A root node turned only in its plane is the common case (projectiles, units): its frame
// comes straight from the local fields, without building a matrix.
bool isPlanarRoot(const Node& node) {
  const Vec3 e = node.localEuler();
  return node.parent() == nullptr && e.x == 0.0f && e.y == 0.0f;
}

void frameFromMatrix(const Mat4& m, NodeFrame& out) {
  const float ax = m[0].x, ay = m[0].y, bx = m[1].x, by = m[1].y;
  float angle = 0;
  if (ax * ax + ay * ay > kTiny)
    angle = std::atan2(ay, ax);
  else if (bx * bx + by * by > kTiny)
    angle = std::atan2(by, bx) - 1.5707963267948966f;
  const float c = std::cos(angle), s = std::sin(angle);
  out.x = m[3].x;
  out.y = m[3].y;
  out.angle = angle;
  // R(-angle) * [a b]
  out.linear[0] = c * ax + s * ay;
  out.linear[1] = -s * ax + c * ay;
  out.linear[2] = c * bx + s * by;
  out.linear[3] = -s * bx + c * by;
}

}  // namespace

bool readNodeFrame(const Node& node, FrameCache& cache, NodeFrame& out) {
  // Most colliders sit still most steps: an unchanged version means an unchanged frame.
  const uint64_t version = node.poseVersion();
  if (cache.valid && cache.version == version) return false;
  cache.version = version;
  if (isPlanarRoot(node)) {
    const Vec3 p = node.localPosition();
    const Vec3 e = node.localEuler();
    const Vec3 s = node.localScale();
    const float key[7] = {p.x, p.y, e.z, s.x, s.y, 0, 0};
    if (sameKey(cache, true, key)) return false;
    store(cache, true, key);
    out.x = p.x;
    out.y = p.y;
    out.angle = glm::radians(e.z);
    out.linear[0] = s.x;
    out.linear[1] = 0;
    out.linear[2] = 0;
    out.linear[3] = s.y;
    return true;
  }
  const Mat4& m = node.worldMatrix();
  const float key[7] = {m[0].x, m[0].y, m[1].x, m[1].y, m[3].x, m[3].y, 0};
  if (sameKey(cache, false, key)) return false;
  store(cache, false, key);
  frameFromMatrix(m, out);
  return true;
}

void writeNodePose(Node& node, float x, float y, float angle, float previousAngle, FrameCache& cache) {
  NodeFrame ignored;
  if (isPlanarRoot(node)) {
    const Vec3 p = node.localPosition();
    node.setLocalPosition({x, y, p.z});
    if (angle != previousAngle) node.setLocalEuler({0, 0, glm::degrees(angle)});
  } else {
    node.setPosition({x, y, node.position().z});
    if (angle != previousAngle)
      node.setRotation(glm::angleAxis(angle - previousAngle, Vec3(0, 0, 1)) * node.rotation());
  }
  cache.valid = false;
  readNodeFrame(node, cache, ignored);
}

bool sameLinear(const NodeFrame& a, const NodeFrame& b) {
  // Turning a node in its plane leaves `linear` equal up to rounding; only a real change
  // of scale or mirroring should rebuild a shape.
  for (int i = 0; i < 4; ++i) {
    const float tolerance = 1e-4f * (1.0f + std::abs(a.linear[i]));
    if (std::abs(a.linear[i] - b.linear[i]) > tolerance) return false;
  }
  return true;
}

}  // namespace platform::physics_detail

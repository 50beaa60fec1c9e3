/*
 * Stores the line's points and works out where each one is at the moment of asking. Reads go
 * through getPosition, which prefers a live bound node to the stored value; worldPositions builds
 * on it, so bindings and the choice of space are handled in one place.
 */
#include "platform/draw/beam_line.h"

#include "platform/core/node.h"

namespace platform {

void BeamLine::setPositionCount(int count) { points_.resize(static_cast<size_t>(count < 0 ? 0 : count)); }

bool BeamLine::setPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount()) return false;
  points_[static_cast<size_t>(index)].position = position;
  return true;
}

Vec3 BeamLine::getPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {0, 0, 0};
  const Point& p = points_[static_cast<size_t>(index)];
  if (const Node* target = p.target.get()) {
    const Vec3 world = target->position();
    // A bound node reports a world position, so a local-space line converts it here and
    // worldPositions converts it back.
    return useWorldSpace ? world : node().inverseTransformPoint(world);
  }
  return p.position;
}

void BeamLine::setPositions(std::vector<Vec3> positions) {
  points_.clear();
  // Each point gets an empty target, so earlier bindings are dropped.
  for (const Vec3& p : positions) points_.push_back({p, {}});
}

void BeamLine::bindPosition(int index, NodeRef target) {
  if (index < 0 || index >= positionCount()) return;
  points_[static_cast<size_t>(index)].target = target;
}

std::vector<Vec3> BeamLine::worldPositions() const {
  std::vector<Vec3> out;
  out.reserve(points_.size());
  for (int i = 0; i < positionCount(); ++i) {
    const Vec3 p = getPosition(i);
    out.push_back(useWorldSpace ? p : node().transformPoint(p));
  }
  return out;
}

}  // namespace platform

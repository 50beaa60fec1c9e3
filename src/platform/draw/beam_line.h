// A line through indexed points, drawn as a band whose width and colour run from the first
// point to the last (beams, links between two moving things). Points are world positions when
// useWorldSpace is set, else in the node's local space (they move with the node). A point
// may be bound to a node, and then follows that node's world position.
//
// Shown while the component is enabled, its node active and it has two points or more.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <string>
#include <vector>

namespace platform {

class BeamLine : public Component {
 public:
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = kWhite;
  Color endColor = kWhite;
  bool useWorldSpace = true;
  std::string material;
  int sortingOrder = 0;

  [[nodiscard]] int positionCount() const { return static_cast<int>(points_.size()); }
  // New points start at the origin; a negative count reads as 0.
  void setPositionCount(int count);
  // Out-of-range indices change nothing (returns false) and read as the origin.
  bool setPosition(int index, Vec3 position);
  [[nodiscard]] Vec3 getPosition(int index) const;
  void setPositions(std::vector<Vec3> positions);

  // Binds point `index` to a node (pass an empty ref to unbind). A bound point reads as the
  // node's position in the line's space while the node is alive, and as its stored value
  // after that.
  void bindPosition(int index, NodeRef target);

  // Every point in world space, for the renderer.
  [[nodiscard]] std::vector<Vec3> worldPositions() const;

 private:
  struct Point {
    Vec3 position{0, 0, 0};
    NodeRef target;
  };
  std::vector<Point> points_{Point{}, Point{{1, 0, 0}, {}}};
};

}  // namespace platform

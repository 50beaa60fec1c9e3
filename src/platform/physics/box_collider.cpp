/*
 * Stores the box size and hands it out unscaled; the node's scale is applied when the shape is
 * built.
 */
#include "platform/physics/box_collider.h"

namespace platform {

void BoxCollider::setSize(Vec2 size) {
  size_ = size;
  shapeChanged();
}

ColliderShape BoxCollider::localShape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = offset();
  shape.size = size_;
  return shape;
}

}  // namespace platform

/*
 * Keeps a radius in local units, sign included; the space takes its absolute value when building
 * the shape.
 */
#include "platform/physics/circle_collider.h"

namespace platform {

void CircleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

ColliderShape CircleCollider::localShape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Circle;
  shape.center = offset();
  shape.radius = radius_;
  return shape;
}

}  // namespace platform

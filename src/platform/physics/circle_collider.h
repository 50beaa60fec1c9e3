// A circle collider (see collider.h) of `radius` in the node's local units.
#pragma once

#include "platform/physics/collider.h"

namespace platform {

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f, bool isTrigger = false)
      : Collider(isTrigger), radius_(radius) {}

  [[nodiscard]] float radius() const { return radius_; }
  // Resizes the live shape at once.
  void setRadius(float radius);

  [[nodiscard]] ColliderShape localShape() const override;

 private:
  float radius_;
};

}  // namespace platform

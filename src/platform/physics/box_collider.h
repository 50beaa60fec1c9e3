// A rectangle collider (see collider.h), `size` across in the node's local units.
#pragma once

#include "platform/physics/collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}, bool isTrigger = false) : Collider(isTrigger), size_(size) {}

  [[nodiscard]] Vec2 size() const { return size_; }
  // Resizes the live shape at once (a card's trigger area follows its layout size).
  void setSize(Vec2 size);

  [[nodiscard]] ColliderShape localShape() const override;

 private:
  Vec2 size_;
};

}  // namespace platform

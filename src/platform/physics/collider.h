// Colliders: the 2D shapes of bodies, and trigger areas. A collider is either solid (it
// collides physically, as Box2D does, with the solid colliders of dynamic bodies) or a
// trigger area (no collision response; it reports contacts instead).
//
// Body: a collider belongs to the PhysicsBody on its own node. Without one it acts as a
// static body that follows its node wherever code or tweens move it. A collider on a
// child node is not part of a parent's body: it follows its own node, and its contacts go
// to its own node's components.
//
// Shape: given in the node's local units (offset, size, radius) and placed through the
// node's world transform: scale is the node's lossy scale (absolute values; a circle takes
// the larger of x and y), a half turn about y mirrors it. Size setters take effect at once.
// A shape scaled below 0.01 units across (canvas: 1 pixel) drops out of the simulation
// until it grows back, its trigger contacts exit.
//
// Trigger contacts are found by the physics layer itself, for every pair of colliders in
// the same space where at least one is a trigger area, whatever their body types: static
// against static, kinematic, tween-moved or dynamic, asleep or not. Colliders on the same
// node never pair. For each pair, after the physics step in which they
//   start to overlap:  onTriggerEnter, then onTriggerStay;
//   still overlap:     onTriggerStay (every physics step, the first one included);
//   stop overlapping:  onTriggerExit;
// called on every active and enabled component of both nodes, each getting the other
// node's collider; the reference is valid during the call only. Within one step the pairs
// come oldest first: in the order their colliders first came near each other.
// A collider that is disabled, whose node is deactivated, or whose body stops being
// simulated exits at once from every contact, on both sides that are still active.
// When a node is destroyed, the survivors of its contacts get onTriggerExit while the
// destruction takes effect at the end of the frame (`other.node().destroying()` is true
// then); the destroyed node gets nothing. Nodes marked for destruction take part in no
// enter or stay.
//
// Filter: two colliders meet (collide or pair as triggers) only if each one's mask has a
// bit of the other's category, unless they share a group: a positive group always meets,
// a negative one never does. The default, category 1 and every mask bit, meets every
// default collider. Changing it at run time ends, at the next physics step, the contacts
// it rules out, and looks for the ones it now allows.
//
// Space: fixed when the collider joins (when enabled): under a platform::Canvas it lives
// in the canvas, in reference pixels; otherwise in the world.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class PhysicsWorld;
class PhysicsBody;
namespace physics_detail {
struct Impl;
}

// A collider's shape in its node's local units.
struct ColliderShape {
  enum class Kind : uint8_t { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 center{0, 0};
  Vec2 size{1, 1};      // boxes
  float radius = 0.5f;  // circles
};

// Which colliders meet which: 16 category bits, named by the game.
struct CollisionFilter {
  uint16_t category = 0x0001;  // the bits this collider is
  uint16_t mask = 0xFFFF;      // the categories it meets
  int16_t group = 0;           // non-zero: same group always (>0) or never (<0) meets

  [[nodiscard]] bool meets(const CollisionFilter& other) const {
    if (group != 0 && group == other.group) return group > 0;
    return (mask & other.category) != 0 && (category & other.mask) != 0;
  }
  friend bool operator==(const CollisionFilter&, const CollisionFilter&) = default;
};

class Collider : public Component {
 public:
  ~Collider() override;

  [[nodiscard]] bool isTrigger() const { return isTrigger_; }
  // Switching at run time ends the collider's trigger contacts; new ones start next step.
  void setTrigger(bool trigger);

  // Centre of the shape relative to the node, in local units.
  [[nodiscard]] Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);

  // Material of solid colliders: density in kg per square unit, friction 0..1, restitution
  // (bounciness) 0..1.
  [[nodiscard]] float density() const { return density_; }
  void setDensity(float density);
  [[nodiscard]] float friction() const { return friction_; }
  void setFriction(float friction);
  [[nodiscard]] float restitution() const { return restitution_; }
  void setRestitution(float restitution);

  [[nodiscard]] const CollisionFilter& filter() const { return filter_; }
  void setFilter(CollisionFilter filter);

  // The PhysicsBody on this collider's node, if any.
  [[nodiscard]] PhysicsBody* attachedBody() const;
  // True while the collider takes part in a physics world.
  [[nodiscard]] bool inSimulation() const { return physics_ != nullptr; }

  [[nodiscard]] virtual ColliderShape localShape() const = 0;

  // Subclasses that override these must call them.
  void onEnable() override;
  void onDisable() override;

 protected:
  explicit Collider(bool isTrigger) : isTrigger_(isTrigger) {}
  // Subclasses call this after their size changed.
  void shapeChanged();

 private:
  friend struct physics_detail::Impl;
  void materialChanged();

  bool isTrigger_;
  Vec2 offset_{0, 0};
  float density_ = 1;
  float friction_ = 0.2f;
  float restitution_ = 0;
  CollisionFilter filter_;

  PhysicsWorld* physics_ = nullptr;
  int space_ = 0;
  int32_t slot_ = -1;
};

}  // namespace platform

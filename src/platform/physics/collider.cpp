/*
 * Holds a collider's settings and forwards changes to the physics world it has joined. A setter
 * stores its value first, because the call that follows passes nothing but the collider itself.
 * While physics_ is null the collider has not joined, and a new value simply waits in its field.
 */
#include "platform/physics/collider.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_impl.h"

namespace platform {

Collider::~Collider() {
  // Normally onDisable has already left; this covers a node torn down without its steps.
  if (physics_) physics_->impl().unregisterCollider(*this, true);
}

void Collider::setTrigger(bool trigger) {
  // An equal value must return early, since a real switch ends the running contacts.
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (physics_) physics_->impl().syncCollider(*this);
}

void Collider::setOffset(Vec2 offset) {
  offset_ = offset;
  shapeChanged();
}

void Collider::setDensity(float density) {
  density_ = density;
  materialChanged();
}

void Collider::setFriction(float friction) {
  friction_ = friction;
  materialChanged();
}

void Collider::setRestitution(float restitution) {
  restitution_ = restitution;
  materialChanged();
}

void Collider::setFilter(CollisionFilter filter) {
  if (filter == filter_) return;
  filter_ = filter;
  if (physics_) physics_->impl().refilterCollider(*this);
}

PhysicsBody* Collider::attachedBody() const { return node().get<PhysicsBody>(); }

void Collider::onEnable() {
  if (physics_) return;
  if (PhysicsWorld* physics = PhysicsWorld::of(world())) physics->impl().syncCollider(*this);
}

void Collider::onDisable() {
  // Leaving goes through the same sync as joining; the destructor instead unregisters quietly.
  if (physics_) physics_->impl().syncCollider(*this);
}

void Collider::shapeChanged() {
  if (physics_) physics_->impl().rebuildCollider(*this);
}

void Collider::materialChanged() {
  if (physics_) physics_->impl().updateMaterial(*this);
}

}  // namespace platform

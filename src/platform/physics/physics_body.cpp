/*
 * Bridges a body component and its Box2D body. Property setters store the value in a field first,
 * so it survives without a physics world, then pass it to the live body if `physics_` is set.
 * Velocity, spin and mass are read from Box2D while the body is live, since the fields hold only
 * what was last set. Linear quantities are multiplied by the space's scale going in and divided
 * coming out; angles switch between degrees and radians.
 */
#include "platform/physics/physics_body.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/physics/physics_impl.h"

namespace platform {

using physics_detail::toB2Type;

PhysicsBody::~PhysicsBody() {
  if (physics_) physics_->impl().unregisterBody(*this, true);
}

void PhysicsBody::onEnable() {
  if (physics_) return;
  if (PhysicsWorld* physics = PhysicsWorld::of(world())) physics->impl().registerBody(*this);
}

void PhysicsBody::onDisable() {
  if (physics_) physics_->impl().unregisterBody(*this, false);
}

void PhysicsBody::setType(BodyType type) {
  type_ = type;
  if (!physics_) return;
  auto& impl = physics_->impl();
  b2Body* body = impl.bodyOf(*this);
  if (body->GetType() == toB2Type(type)) return;
  body->SetType(toB2Type(type));
  if (type == BodyType::Dynamic) body->SetAwake(true);
  // SetType makes Box2D recompute the mass from the fixtures, so a mass given through setMass must
  // be applied again.
  impl.applyMass(impl.space(space_), slot_);
}

Vec2 PhysicsBody::velocity() const {
  if (!physics_) return velocity_;
  auto& impl = physics_->impl();
  // readBody, not bodyOf: a mere read must not force a Box2D step on a sleeping space.
  const b2Vec2 v = impl.readBody(*this)->GetLinearVelocity();
  const float scale = impl.scaleOf(*this);
  return {v.x / scale, v.y / scale};
}

void PhysicsBody::setVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (!physics_) return;
  auto& impl = physics_->impl();
  const float scale = impl.scaleOf(*this);
  impl.bodyOf(*this)->SetLinearVelocity({velocity.x * scale, velocity.y * scale});
}

float PhysicsBody::angularVelocity() const {
  if (!physics_) return angularVelocity_;
  return glm::degrees(physics_->impl().readBody(*this)->GetAngularVelocity());
}

void PhysicsBody::setAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (physics_) physics_->impl().bodyOf(*this)->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void PhysicsBody::addForce(Vec2 force) {
  if (!physics_) return;
  auto& impl = physics_->impl();
  const float scale = impl.scaleOf(*this);
  impl.bodyOf(*this)->ApplyForceToCenter({force.x * scale, force.y * scale}, true);
}

// Mass is not scaled: on the canvas (scale 0.01) an impulse of 200 on 2 kg goes in as 2, adds 1
// Box2D unit/s and reads back as 100 pixels/s.
void PhysicsBody::addImpulse(Vec2 impulse) {
  if (!physics_) return;
  auto& impl = physics_->impl();
  const float scale = impl.scaleOf(*this);
  impl.bodyOf(*this)->ApplyLinearImpulseToCenter({impulse.x * scale, impulse.y * scale}, true);
}

void PhysicsBody::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (!physics_) return;
  b2Body* body = physics_->impl().bodyOf(*this);
  body->SetGravityScale(scale);
  // Box2D does not wake a body for a new gravity scale, so a sleeping one would go on hanging
  // still.
  body->SetAwake(true);
}

float PhysicsBody::mass() const {
  if (!physics_) return mass_;
  return physics_->impl().readBody(*this)->GetMass();
}

void PhysicsBody::setMass(float kilograms) {
  // Negative and NaN input both become 0, the value for mass from densities.
  mass_ = kilograms > 0 ? kilograms : 0;
  if (!physics_) return;
  auto& impl = physics_->impl();
  impl.applyMass(impl.space(space_), slot_);
}

void PhysicsBody::setFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (!physics_) return;
  auto& impl = physics_->impl();
  impl.bodyOf(*this)->SetFixedRotation(fixed);
  // Changing the rotation lock also resets Box2D's mass data.
  impl.applyMass(impl.space(space_), slot_);
}

void PhysicsBody::setLinearDamping(float damping) {
  linearDamping_ = damping;
  if (physics_) physics_->impl().bodyOf(*this)->SetLinearDamping(damping);
}

// The body keeps its slot while switched off, so inSimulation() stays true and setters still reach
// it.
void PhysicsBody::setSimulated(bool simulated) {
  if (simulated == simulated_) return;
  simulated_ = simulated;
  if (!physics_) return;
  auto& impl = physics_->impl();
  impl.bodyOf(*this)->SetEnabled(simulated);
  impl.syncNodeColliders(node());
}

}  // namespace platform

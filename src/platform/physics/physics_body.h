// A 2D rigid body on a scene node. The node's colliders (collider.h) give it its shape;
// without a solid collider a dynamic body weighs 1 unless setMass says otherwise.
//
// Units: positions and velocities in world units (canvas: reference pixels) and seconds,
// angles in degrees, mass in kilograms, forces in kg·units/s², impulses in kg·units/s.
// Box2D moves at most 2 Box2D units per step, so a world-space body never goes faster than
// 100 units a second (the canvas: 10,000 pixels a second).
//
// Settings may be given before the body is in a physics world (in a template); they take
// effect when it joins. While it is not in one (no physics world, node inactive, component
// disabled), forces and impulses do nothing and velocity reads back what was last set.
//
// Pose: the body follows its node whenever code or a tween moved the node since the last
// step (a dynamic body is then woken and keeps its velocity); after each step a dynamic or
// moving kinematic body writes its pose back to the node.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class PhysicsWorld;
namespace physics_detail {
struct Impl;
}

enum class BodyType { Dynamic, Kinematic, Static };

class PhysicsBody : public Component {
 public:
  explicit PhysicsBody(BodyType type = BodyType::Dynamic) : type_(type) {}
  ~PhysicsBody() override;

  // Switching at run time keeps the body and its colliders' trigger contacts; a switch to
  // static stops it.
  [[nodiscard]] BodyType type() const { return type_; }
  void setType(BodyType type);

  [[nodiscard]] Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  [[nodiscard]] float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  // Dynamic bodies only. A force acts during the next physics step, then is forgotten; an
  // impulse changes the velocity at once by impulse / mass.
  void addForce(Vec2 force);
  void addImpulse(Vec2 impulse);

  [[nodiscard]] float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);

  // Mass in kilograms. 0 means: from the solid colliders' densities (1 without any).
  [[nodiscard]] float mass() const;
  void setMass(float kilograms);

  [[nodiscard]] bool fixedRotation() const { return fixedRotation_; }
  void setFixedRotation(bool fixed);

  // Velocity lost per second, as a fraction (Box2D's linear damping).
  [[nodiscard]] float linearDamping() const { return linearDamping_; }
  void setLinearDamping(float damping);

  // Off: the body stops moving and its node's colliders leave the simulation (their
  // trigger contacts exit) until it is switched on again.
  [[nodiscard]] bool simulated() const { return simulated_; }
  void setSimulated(bool simulated);

  // True while the body exists in a physics world.
  [[nodiscard]] bool inSimulation() const { return physics_ != nullptr; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend struct physics_detail::Impl;

  BodyType type_;
  Vec2 velocity_{0, 0};
  float angularVelocity_ = 0;  // degrees per second
  float gravityScale_ = 1;
  float mass_ = 0;
  float linearDamping_ = 0;
  bool fixedRotation_ = false;
  bool simulated_ = true;

  PhysicsWorld* physics_ = nullptr;
  int space_ = 0;
  int32_t slot_ = -1;
};

}  // namespace platform

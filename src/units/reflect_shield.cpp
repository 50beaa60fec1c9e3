/*
 * Works by tag and velocity alone: once retagged, a ball fails the "EnemyBall" test, so entering
 * again doesn't turn it back.
 */
#include "units/reflect_shield.h"

#include "platform/core/node.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"

namespace game {

void ReflectShield::onTriggerEnter(platform::Collider& other) {
  platform::Node& o = other.node();
  auto* body = o.get<platform::PhysicsBody>();
  if (!o.compareTag("EnemyBall") || !body) return;
  o.setTag("PlayerBall");
  const platform::Vec2 v = body->velocity();
  body->setVelocity({-v.x, v.y});
}

}  // namespace game

/*
 * Aims a missile once, flies it there with a tween whose completion removes it, and reports each
 * hit without ending the flight.
 */
#include "strikes/missile.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "strikes/strike_events.h"

#include <cmath>

namespace game {

void Missile::SetTarget(platform::NodeRef newTarget) {
  target = newTarget;
  const platform::Node* aim = target.get();
  if (!aim) {
    DestroyMissile();
    return;
  }
  const platform::Vec3 from = node().position();
  const platform::Vec3 to = aim->position();
  const platform::Vec3 d = to - from;
  const float degrees = platform::headingDegrees(d);
  node().setEuler({0, 0, degrees});
  // A distance of 5 at speed 10 takes 0.5 s; a speed of zero or less gives no flight time instead
  // of a division by zero.
  const float seconds = missileSpeed > 0 ? glm::length(d) / missileSpeed : 0.0f;
  engine().tweens().moveTo(node().ref(), to, seconds).setEase(platform::Ease::Linear).onComplete([this] {
    DestroyMissile();
  });
}

void Missile::DestroyMissile() { world().destroy(node()); }

void Missile::DamageMethod() { MissileHit.raise(static_cast<int>(Damage)); }

}  // namespace game

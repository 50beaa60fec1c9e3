// The mortar box: turns its barrel and lobs a volley of balls, one after another, on
// ballistic arcs at the opposing tower's top floor. Each ball is a physics body that
// gravity carries; its MortarDamage stops it at the first floor it hits. The turn passes
// cooldownTime seconds after the last shot's wait.
//
// With no opposing floor left a ball is lobbed at the foot of the opposing tower (its
// generator's node) and the turn still passes after the cooldown.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "towers/common_details_box.h"

#include <vector>

namespace platform {
class PhysicsBody;
}

namespace game {

class MortarBox : public CommonDetailsBox {
 public:
  std::vector<platform::Ref<platform::Sprite>> spriteball;        // visible ball of each shot
  std::vector<platform::Ref<platform::PhysicsBody>> ballBodies;  // one per shot of a volley
  float groundY = 0;  // world y of the battle ground: a ball that falls far below it is lost
  float fireAngle = 45;          // elevation of every shot, degrees
  float cooldownTime = 2;        // after the last shot's wait, before the turn passes
  float delayBetweenShots = 0.5f;
  std::vector<platform::Ref<platform::ParticleEffect>> BallParticle;  // per shot
  platform::NodeRef targetPosition;  // aimed at by the latest shot
  bool canFire = true;               // false from a volley's start until its cooldown ends
  int currentProjectileIndex = 0;

  void onCreate() override;
  void onStart() override;
  void FireMethod() override;

  platform::Routine FireAllProjectiles();
  void FireProjectile(platform::Ref<platform::PhysicsBody> rb, platform::Ref<platform::Sprite> sp);
  platform::Routine StopProjectileAtTarget(platform::Ref<platform::PhysicsBody> rb,
                                           platform::Ref<platform::Sprite> sp, platform::NodeRef target);
  platform::Routine Cooldown();

  // The launch velocity from p0 to p1 at `fireAngleDegrees` under gravity magnitude `g`:
  // speed from the straight distance in the plane, x negated when the target lies to the
  // left (the enemy's box). Zero when the arc is undefined (no gravity, flat angle).
  static platform::Vec2 LaunchVelocity(platform::Vec3 p0, platform::Vec3 p1, float fireAngleDegrees,
                                       float g, bool towardLeft);

 private:
  std::vector<platform::RoutineHandle> watchers_;  // by ball index
};

}  // namespace game

/*
 * Lobs a volley of physics balls at the opposing tower and passes the turn after a cooldown.
 * FireMethod starts FireAllProjectiles, which for each ball turns the barrel and then lets
 * FireProjectile place the ball, free it to gravity and give it the speed LaunchVelocity works
 * out. From then on physics moves the ball, while a StopProjectileAtTarget routine watches for its
 * arrival or loss. canFire closes the box from the start of a volley until Cooldown opens it
 * again, just before the hand-over.
 */
#include "weapons/mortar_box.h"

#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "towers/widgets.h"
#include "towers/tower_side.h"

#include <cmath>

namespace game {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBarrelTurnSeconds = 0.5f;
constexpr float kShellArrivalDistance = 0.1f;
// A ball that missed everything is parked once it has fallen this far below the ground,
// instead of falling for ever with its watcher polling it.
constexpr float kLostBelowGround = 2.0f;
}  // namespace

void MortarBox::onCreate() {
  // The balls hang still until fired.
  for (auto& body : ballBodies) widgets::setKind(body, widgets::BodyKind::Static);
}

void MortarBox::onStart() { StartUp(); }

void MortarBox::FireMethod() {
  PreFireAudio();
  // A call during a volley or its cooldown ends here, before oweHandOver, so it adds no second
  // turn to the one already owed.
  if (!canFire) return;
  canFire = false;
  oweHandOver();
  startRoutine(FireAllProjectiles());
}

// Shots are spaced by delayBetweenShots, counted from the start of each barrel turn. With two
// balls and the default times the balls leave at about 0.5 and 1 s, the loop ends at 1 s and the
// turn passes at 3 s.
platform::Routine MortarBox::FireAllProjectiles() {
  const int shots = static_cast<int>(ballBodies.size());
  for (int i = 0; i < shots; ++i) {
    FireAudio();
    currentProjectileIndex = i;
    auto rb = ballBodies[i];
    auto sp = i < static_cast<int>(spriteball.size()) ? spriteball[i] : platform::Ref<platform::Sprite>{};
    auto particle =
        i < static_cast<int>(BallParticle.size()) ? BallParticle[i] : platform::Ref<platform::ParticleEffect>{};
    // Runs half a second later, when the loop may have moved on, so it holds this shot's
    // references by value.
    auto launch = [this, rb, sp, particle] {
      widgets::show(sp, true);
      widgets::play(particle);
      FireProjectile(rb, sp);
    };
    const platform::Vec3 aim = IsEnemy ? platform::Vec3{0, 180, fireAngle} : platform::Vec3{0, 0, fireAngle};
    if (obj1.get())
      engine().tweens().rotateTo(obj1, aim, kBarrelTurnSeconds).onComplete(launch);
    else
      callLater(kBarrelTurnSeconds, launch);  // no barrel to turn: keep the volley's rhythm
    co_await platform::WaitSeconds{delayBetweenShots};
  }
  co_await Cooldown();
}

platform::Routine MortarBox::Cooldown() {
  co_await platform::WaitSeconds{cooldownTime};
  canFire = true;
  handOverOwedTurn();
}

void MortarBox::FireProjectile(platform::Ref<platform::PhysicsBody> rb, platform::Ref<platform::Sprite> sp) {
  platform::Node* ball = widgets::nodeOf(rb);
  if (!ball) return;
  ball->setTag(IsEnemy ? "EnemyBall" : "PlayerBall");
  const platform::Vec3 muzzle = obj3.get() ? obj3->position() : node().position();
  // The ball is at the muzzle before it turns dynamic, so gravity takes it from there.
  ball->setPosition(muzzle);
  widgets::setKind(rb, widgets::BodyKind::Dynamic);
  widgets::mediumShake();

  auto* gen = TowerSide::opposing(IsEnemy);
  targetPosition = gen ? gen->lastFloor : platform::NodeRef{};
  // An empty tower: lob the ball at its foot, so the volley still looks like one.
  if (!targetPosition.get() && gen) targetPosition = gen->node().ref();
  widgets::play(FireParticle);

  if (platform::Node* target = targetPosition.get()) {
    widgets::setVelocity(rb, LaunchVelocity(muzzle, target->position(), fireAngle, widgets::gravityOf(rb), IsEnemy));
  } else {
    engine().log().warning("MortarBox: no tower to aim at");
    widgets::setVelocity(rb, {0, 0});
  }
  widgets::show(sp, true);

  // One watcher per ball: a ball fired again drops the watcher of its previous flight.
  if (watchers_.size() < ballBodies.size()) watchers_.resize(ballBodies.size());
  for (size_t i = 0; i < ballBodies.size(); ++i) {
    if (!(ballBodies[i] == rb)) continue;
    stopRoutine(watchers_[i]);
    // The target goes in by value: targetPosition changes with the next shot, while this watcher
    // keeps the one its own ball was aimed at.
    watchers_[i] = startRoutine(StopProjectileAtTarget(rb, sp, targetPosition));
    return;
  }
  startRoutine(StopProjectileAtTarget(rb, sp, targetPosition));
}

platform::Routine MortarBox::StopProjectileAtTarget(platform::Ref<platform::PhysicsBody> rb,
                                                    platform::Ref<platform::Sprite> sp, platform::NodeRef target) {
  const std::string sideTag = IsEnemy ? "EnemyBall" : "PlayerBall";
  while (true) {
    platform::Node* t = target.get();
    platform::Node* ball = widgets::nodeOf(rb);
    if (!t || !ball) co_return;
    // Its own hit has already stopped and untagged the ball.
    if (ball->tag() != sideTag) co_return;
    const platform::Vec3 b = ball->position();
    const platform::Vec3 p = t->position();
    const float distance = std::hypot(b.x - p.x, b.y - p.y);
    // With groundY at 0 a ball that missed is parked once it is below y = -2.
    if (distance <= kShellArrivalDistance || b.y < groundY - kLostBelowGround) {
      widgets::setVelocity(rb, {0, 0});
      widgets::setKind(rb, widgets::BodyKind::Static);
      widgets::show(sp, false);
      ball->setTag("Untagged");
      co_return;
    }
    co_await platform::WaitFrame{};
  }
}

platform::Vec2 MortarBox::LaunchVelocity(platform::Vec3 p0, platform::Vec3 p1, float fireAngleDegrees, float g,
                                         bool towardLeft) {
  const float d = std::hypot(p1.x - p0.x, p1.y - p0.y);
  const float theta = fireAngleDegrees * kPi / 180.0f;
  const float sin2 = std::sin(2 * theta);
  // Keeps the division and the square root defined: sin2 falls to about zero at 0 and 90 degrees
  // and is negative just beyond 90.
  if (g <= 0 || sin2 <= 1e-5f) return {0, 0};
  const float v = std::sqrt(d * g / sin2);
  platform::Vec2 velocity{v * std::cos(theta), v * std::sin(theta)};
  if (towardLeft) velocity.x = -velocity.x;
  return velocity;
}

}  // namespace game

/*
 * Runs a ground unit's life from its first frame to its removal. onStart() fills the health, sets
 * off the drive and starts the decay routine beside it; the end of the drive leads through
 * arrive() to StartFiring(), whose routine aims and shoots burst after burst. Decay and hero hits
 * meet in currentHealth: the decay routine compares it with the value it last wrote and so notices
 * a hit. Whichever brings it to zero sets off the explosion and asks for the node's removal, and
 * onDestroy() then passes the turn.
 */
#include "units/ground_unit.h"

#include "feedback/audio_manager.h"
#include "match/turn_hand_over.h"
#include "platform/audio/sound_source.h"
#include "platform/core/countdown.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/particle_effect.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/ui_slider.h"
#include "towers/tower_side.h"
#include "units/wheels.h"

#include <cmath>
#include <limits>

namespace game {

namespace {
constexpr float kMinLength = 0.00001f;
constexpr float kHeroHitDamage = 10;
constexpr float kRemovalAfterDecay = 0.25f;
// An explosion outlives the unit that it shows the end of.
constexpr float kExplosionLinger = 1.5f;
}  // namespace

void GroundUnit::playSound(const platform::Ref<platform::SoundSource>& source) {
  if (auto* s = source.get(); s && AudioManager::CanPlayAudio()) s->play();
}

// --- creation and drive-in ------------------------------------------------------------

void GroundUnit::onStart() {
  if (auto* run = TankRun.get()) run->setEnabled(AudioManager::CanPlayAudio());
  onCreated();
  // Comes after onCreated() and before the decay routine starts, so a value put into currentHealth
  // earlier gives way to maxHealth.
  currentHealth = maxHealth;
  if (auto* slider = healthSlider.get()) {
    slider->setMaxValue(maxHealth);
    slider->setValue(currentHealth);
  }
  ++GroundUnitStats::of(rules_.kind).plays;
  if (IsEnemy)
    MoveFromEnemySide();
  else
    MoveFromPlayerSide();
  startRoutine(DecreaseHealthOverTime());
}

void GroundUnit::MoveFromPlayerSide() {
  spinWheels();
  if (rules_.driveTilt != 0) tiltBody({0, 0, rules_.driveTilt}, moveDuration);
  driveToStop();
}

void GroundUnit::MoveFromEnemySide() {
  constexpr platform::Vec3 kHalfTurn{0, 180, 0};
  if (rules_.enemyTurn == EnemyTurn::BeforeDrive) node().setEuler(kHalfTurn);
  if (rules_.enemyTurn == EnemyTurn::ZeroTweens) {
    engine().tweens().rotateTo(node().ref(), kHalfTurn, 0);
    // The body's target repeats the half turn, as it does in arrive(), and the tilt is taken at
    // once instead of over the drive.
    tiltBody({0, 180, rules_.driveTilt}, 0);
  }
  spinWheels();
  driveToStop();
  // Adds the half turn to the rotation the node already has, where BeforeDrive overwrites it.
  if (rules_.enemyTurn == EnemyTurn::AfterDriveStarts) node().setLocalEuler(node().localEuler() + kHalfTurn);
}

void GroundUnit::tiltBody(platform::Vec3 euler, float seconds) {
  if (Body.get()) engine().tweens().rotateTo(Body, euler, seconds).setEase(platform::Ease::Linear);
}

void GroundUnit::driveToStop() {
  float x = rules_.stopMin;
  // Draws only for a real range, so a unit with a fixed stop takes no random number here: with
  // both bounds at 1, the player's unit stops at x = -1 and the enemy's at x = 1.
  if (rules_.stopMax > rules_.stopMin) x = engine().random().range(rules_.stopMin, rules_.stopMax);
  if (!IsEnemy) x = -x;
  engine().tweens().moveXTo(node().ref(), x, moveDuration).onComplete([this] { arrive(); });
}

void GroundUnit::arrive() {
  stopOnArrival();
  if (!rules_.settles || !Body.get()) {
    StartFiring();
    return;
  }
  // The body rocks back upright and leans slightly forward before the first shot.
  const float seconds = IsEnemy ? 0.0f : 0.2f;
  const float y = IsEnemy ? 180.0f : 0.0f;
  // The lean starts when the upright turn completes, so the player's unit begins to aim 0.2 + 0.2
  // = 0.4 seconds after it arrives.
  engine().tweens().rotateTo(Body, {0, y, 0}, seconds).onComplete([this, seconds, y] {
    engine().tweens().rotateTo(Body, {0, y, 5}, seconds).onComplete([this] { StartFiring(); });
  });
}

void GroundUnit::spinWheels() {
  wheels::spin(engine().tweens(), wheelNodes(), IsEnemy ? wheels::kEnemySpin : wheels::kPlayerSpin);
}

void GroundUnit::stopWheelTweens() { wheels::stop(engine().tweens(), wheelNodes()); }

// --- firing ---------------------------------------------------------------------------

void GroundUnit::StartFiring() {
  if (auto* run = TankRun.get()) run->setEnabled(false);
  startRoutine(IsEnemy ? FireFromEnemy() : FireFromPlayer());
}

platform::Routine GroundUnit::FireFromPlayer() { return fireBursts(false); }

platform::Routine GroundUnit::FireFromEnemy() { return fireBursts(true); }

// With 5 shots and a fireRate of 1, aims start at 0, 1, 2, 3 and 4 seconds; the last wait ends at
// 5 and the pause at 6, when the next burst begins.
platform::Routine GroundUnit::fireBursts(bool enemySide) {
  while (true) {
    for (int shot = 0; shot < shotsPerBurst; ++shot) {
      if (!aimOnce(enemySide)) co_return;
      // The wait starts with the aim: the routine does not wait for the shot itself.
      co_await platform::WaitSeconds{fireRate};
    }
    // This pause also keeps the endless loop yielding when shotsPerBurst is zero and the inner
    // loop does not run.
    co_await platform::WaitSeconds{1.0f};
  }
}

std::optional<platform::Vec3> GroundUnit::opposingTarget(bool enemySide) const {
  auto* tower = TowerSide::opposing(enemySide);
  return tower ? tower->GetRandomFloorPosition() : std::nullopt;
}

bool GroundUnit::aimOnce(bool enemySide) {
  const std::optional<platform::Vec3> target = opposingTarget(enemySide);
  if (!target) {
    if (enemySide && rules_.enemyStopsWithoutTarget) return false;
    // Returning true keeps the routine going: the lost shot still uses up its fireRate wait, and
    // the next one looks for a floor again.
    engine().log().error("No random target found!");
    return true;
  }
  platform::Node* body = Body.get();
  const platform::Vec3 from = body ? body->position() : node().position();
  const platform::Vec3 direction = *target - from;
  const float angle = platform::headingDegrees(direction);
  const float length = glm::length(direction);
  // A target practically on top of the body gives a zero direction, which avoids dividing by a
  // length near zero.
  const platform::Vec3 aimed = length > kMinLength ? direction / length : platform::Vec3(0, 0, 0);
  const float aimSeconds = enemySide ? rules_.aimEnemy : rules_.aimPlayer;
  // Runs when the aim is over, so it looks the unit up again through a ref. The direction is fixed
  // here: the shot goes where the floor was when the aim began, even if the tower has moved since.
  auto fire = [self = ref<GroundUnit>(), aimed] {
    if (auto* unit = self.get()) unit->FireProjectile(aimed);
  };
  if (body)
    engine().tweens().rotateTo(Body, {0, 0, angle}, aimSeconds).setEase(platform::Ease::OutBack).onComplete(fire);
  else
    callLater(aimSeconds, fire);  // nothing to turn: keep the rhythm of the aim
  engine().log().info("Rotating towards target at: " + platform::formatVector(*target));
  return true;
}

void GroundUnit::FireProjectile(platform::Vec3 direction) { shoot(direction); }

// The velocity moves the projectile; direction serves the log line alone. Each unit works out its
// own velocity, as the laser tank does: direction (0.6, 0.8) at speed 5 gives (3, 4).
void GroundUnit::launch(platform::Vec3 direction, platform::Vec2 velocity, platform::Vec3 euler) {
  if (projectileTemplate.empty()) return;
  const platform::Node* muzzle = firePoint.get();
  const platform::Vec3 at = muzzle ? muzzle->position() : node().position();
  platform::Node* projectile = world().instantiate(projectileTemplate, at, euler).get();
  if (!projectile) return;
  projectile->setTag(IsEnemy ? "EnemyBall" : "PlayerBall");
  if (auto* rb = projectile->get<platform::PhysicsBody>()) rb->setVelocity(velocity);
  // Counted after the early returns, so a missing template or a failed creation adds no shot.
  ++GroundUnitStats::of(rules_.kind).shots;
  playSound(fireSource);
  engine().log().info("Fired projectile towards direction: " + platform::formatVector(direction));
}

// --- health ---------------------------------------------------------------------------

void GroundUnit::showHealth() {
  if (auto* slider = healthSlider.get()) slider->setValue(currentHealth);
}

platform::Routine GroundUnit::DecreaseHealthOverTime() {
  // The health left runs out as a countdown of health / rate seconds, its first frame
  // counted. A hit (or anything else that sets the health or the rate) starts it again from
  // the frame before, where the health was last written, so that frame's decay still counts;
  // left alone, a unit goes on the frame its health / rate seconds have passed.
  const platform::Clock& clock = engine().clock();
  platform::Ticks lastFrame = clock.ticks() - clock.frameTicks();
  // NaN differs from every number, so the first pass is certain to set up the countdown.
  float written = std::numeric_limits<float>::quiet_NaN();
  float rate = 0;
  platform::Countdown life;
  // A hit that takes the health to zero between two frames ends the loop here; ApplyDamage() has
  // already dealt with the explosion and the removal.
  while (currentHealth > 0) {
    // Exact comparison is intended, since written is a plain copy. At rate 10, a unit at 70 that
    // is hit for 10 no longer matches, and a new countdown of 60 / 10 = 6 seconds begins.
    if (currentHealth != written || healthDecreaseRate != rate) {
      rate = healthDecreaseRate;
      life = platform::Countdown(lastFrame, rate > 0 ? currentHealth / rate : 0.0);
    }
    // A rate of zero or less leaves the health alone and the countdown unread. At the end the
    // health is set to exactly zero, so rounding cannot leave a remainder.
    if (rate > 0) currentHealth = life.done(clock) ? 0.0f : static_cast<float>(rate * life.remaining(clock));
    written = currentHealth;
    lastFrame = clock.ticks();
    showHealth();
    if (currentHealth <= 0) {
      if (rules_.soundOnDecay) playSound(explosionSource);
      TriggerExplosionEffect();
      die(kRemovalAfterDecay);
      co_return;
    }
    co_await platform::WaitFrame{};
  }
}

void GroundUnit::ApplyDamage(float damageAmount) {
  currentHealth -= damageAmount;
  showHealth();
  if (currentHealth <= 0) {
    TriggerExplosionEffect();
    die(rules_.removalAfterHit);
  }
}

void GroundUnit::die(float removalDelay) {
  // Every lethal call asks again; the node goes at the earliest of the asked times, once.
  world().destroy(node(), removalDelay);
}

void GroundUnit::TriggerExplosionEffect() {
  auto* effect = explosionEffect.get();
  // Without an effect the sound tied to it is skipped too.
  if (!effect) return;
  if (rules_.soundWithEffect) playSound(explosionSource);
  platform::Node& shown = effect->node();
  // Let the blast play out after the unit has gone.
  if (shown.isDescendantOf(&node())) {
    // Detached first, because removing the unit's node would take its children along. On a
    // repeated call the effect is no longer a descendant, so it is just played again and no second
    // removal is requested.
    shown.setParent(nullptr, true);
    world().destroy(shown, kExplosionLinger);
  }
  effect->play();
}

void GroundUnit::onTriggerEnter(platform::Collider& other) {
  const platform::Node& o = other.node();
  const bool wizard = o.compareTag("WizardBall");
  if (!wizard && !o.compareTag("ArcherBall")) return;
  playSound(damageSource);
  if (auto* hit = hitEffect().get()) hit->play();
  // Taken before the damage, so that further hits on a unit already at zero and waiting for
  // removal do not count as more kills.
  const bool wasAlive = currentHealth > 0;
  if (wizard) engine().log().info("This is Wizard Ball");
  ApplyDamage(kHeroHitDamage);
  if (!wizard) engine().log().info("This is Archer Ball");
  if (wasAlive && currentHealth <= 0) ++GroundUnitStats::of(rules_.kind).heroKills;
}

void GroundUnit::onDestroy() {
  // A scene that unloads takes its units with it; there is no turn to hand over then.
  if (world().unloadingScene()) return;
  TurnHandOver::passTurn(IsEnemy, HandOverKind::GroundUnit);
}

}  // namespace game

// What the robot, the tesla coil and the laser tank share: a ground unit that a side ground
// creates at its own position. From its first frame it loses health steadily; it drives
// sideways to a stopping point in front of its own tower and from then on fires bursts of
// projectiles at random floors of the opposing tower, for as long as it exists. Hero
// projectiles ("ArcherBall", "WizardBall") that touch it take 10 health each; at zero it
// explodes and its node is removed a moment later. The removal hands the turn to the other
// side, once, however the unit died.
//
// The three classes differ in their numbers (GroundUnitRules), in how they drive in and
// settle, and in the animation of a shot; each keeps its own names for those steps.
//
// Every callback that a tween, a delayed call or a routine of the unit runs belongs to the
// unit's node or one of its children, so nothing acts on a removed unit: no projectile is
// created once the unit is gone.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"
#include "units/ground_unit_stats.h"

#include <optional>
#include <vector>

namespace platform {
class ParticleEffect;
class SoundSource;
class UiSlider;
}  // namespace platform

namespace game {

// How the enemy's unit turns itself half about the vertical axis: at once before it drives,
// by zero-length rotation tweens of itself and its body before it drives, or right after its
// drive has started.
enum class EnemyTurn { BeforeDrive, ZeroTweens, AfterDriveStarts };

// The numbers that tell the three units apart beyond their field values.
struct GroundUnitRules {
  GroundUnitKind kind = GroundUnitKind::Robot;
  EnemyTurn enemyTurn = EnemyTurn::BeforeDrive;
  // Degrees the body tilts to while driving (linear over the drive), 0 for none.
  float driveTilt = 0;
  // On arrival the body rocks upright and leans 5 degrees forward (each step 0.2 seconds
  // on the player's side, at once on the enemy's) before the first shot.
  bool settles = false;
  // Stopping point: |x| drawn once from [stopMin, stopMax]; negative on the player's side.
  float stopMin = 1;
  float stopMax = 1;
  // Seconds of the aim turn before each shot, on the player's and on the enemy's side.
  float aimPlayer = 0.5f;
  float aimEnemy = 0.5f;
  // Seconds between a lethal hit and the removal of the node (decay always waits 0.25).
  float removalAfterHit = 0.25f;
  // explosionSource plays when the health decays to zero / with the explosion effect.
  bool soundOnDecay = false;
  bool soundWithEffect = true;
  // The enemy's unit gives up firing for good when the opposing tower has no floor.
  bool enemyStopsWithoutTarget = false;
};

class GroundUnit : public platform::Component {
 public:
  bool IsEnemy = false;  // set by the enemy's side ground before the first frame
  platform::NodeRef Body;  // turns to aim
  float moveDuration = 3;  // seconds of the drive to the stopping point
  platform::NodeRef Wheel1;
  platform::NodeRef Wheel2;
  platform::Template projectileTemplate;  // one per shot: a bullet damage script and a physics body
  platform::NodeRef firePoint;            // where projectiles appear
  float projectileSpeed = 5;              // world units per second
  float fireRate = 1;                     // seconds waited after each aimed shot
  int shotsPerBurst = 5;
  float maxHealth = 100;
  float currentHealth = 100;  // may go below zero
  platform::Ref<platform::UiSlider> healthSlider;  // may be absent
  float healthDecreaseRate = 10;                   // health per second
  platform::Ref<platform::SoundSource> TankRun;    // running sound, enabled while driving
  platform::Ref<platform::SoundSource> damageSource;
  platform::Ref<platform::SoundSource> explosionSource;
  platform::Ref<platform::ParticleEffect> explosionEffect;  // may be absent
  // The sound of each shot; plays with every projectile when sounds may play.
  platform::Ref<platform::SoundSource> fireSource;

  // Creation, on the unit's first frame (its side is known by then).
  void onStart() override;
  // Hits by hero projectiles.
  void onTriggerEnter(platform::Collider& other) override;
  // Removal: the turn goes to the other side.
  void onDestroy() override;

  void MoveFromPlayerSide();
  void MoveFromEnemySide();
  // Disables the running sound and starts the side's firing routine.
  void StartFiring();
  platform::Routine FireFromPlayer();
  platform::Routine FireFromEnemy();
  // One shot towards `direction` (unit length or zero), with the unit's own animation.
  void FireProjectile(platform::Vec3 direction);
  platform::Routine DecreaseHealthOverTime();
  void ApplyDamage(float damageAmount);
  void TriggerExplosionEffect();

  [[nodiscard]] const GroundUnitRules& rules() const { return rules_; }

 protected:
  explicit GroundUnit(GroundUnitRules rules) : rules_(rules) {}

  // --- what each unit does its own way ---
  virtual void onCreated() {}                        // before the drive starts
  virtual void stopOnArrival() = 0;                  // the unit's own "stop the wheels" step
  virtual void shoot(platform::Vec3 direction) = 0;  // animation, then launch()
  [[nodiscard]] virtual platform::Ref<platform::ParticleEffect> hitEffect() const = 0;
  [[nodiscard]] virtual std::vector<platform::NodeRef> wheelNodes() const { return {Wheel1, Wheel2}; }

  // --- shared steps ---
  void spinWheels();
  void stopWheelTweens();
  // Creates the projectile at firePoint with `euler`, tags it for the side, gives its body
  // `velocity` and logs `direction`.
  void launch(platform::Vec3 direction, platform::Vec2 velocity, platform::Vec3 euler = {0, 0, 0});
  // Plays a sound source only when the player allows sounds.
  static void playSound(const platform::Ref<platform::SoundSource>& source);

 private:
  // Moves the unit's world x to its stopping point over moveDuration (default easing); the
  // robot's point is drawn here, once.
  void driveToStop();
  void arrive();
  void tiltBody(platform::Vec3 euler, float seconds);
  platform::Routine fireBursts(bool enemySide);
  // One aimed shot at a random opposing floor; false when the routine must end.
  bool aimOnce(bool enemySide);
  [[nodiscard]] std::optional<platform::Vec3> opposingTarget(bool enemySide) const;
  void showHealth();
  void die(float removalDelay);

  GroundUnitRules rules_;
};

}  // namespace game

// The three ground units. Each stands on its wheels on the ground line, in its side's colour,
// with its own silhouette: the robot a squat walker with a blaster on its shoulders, the
// tesla coil a pylon carrying a ringed emitter arm, the laser tank a long low hull with a
// turret. Local units; the root is scaled by tuning::units::kUnitScale.
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/sprite.h"
#include "scenes/box_parts.h"
#include "scenes/palette.h"
#include "scenes/tuning/units.h"
#include "scenes/unit_parts.h"
#include "scenes/unit_templates.h"
#include "units/laser_tank.h"
#include "units/robots.h"
#include "units/tesla_coils.h"

namespace scenes {

namespace tu = tuning::units;
using boxparts::effect;
using boxparts::Fx;
using boxparts::part;
using platform::Vec2;
using platform::Vec3;

namespace {

// The ground line, in local units below the root (which stands at the side ground's height).
constexpr float kGround = -tu::kUnitRootHeight;

platform::Ref<platform::ParticleEffect> ref(platform::ParticleEffect& e) { return e.ref<platform::ParticleEffect>(); }

// The health bar rides under the wheels, on the soil. Above the unit it would lie across the
// tower's second floor whenever the unit stands beside a tower and read as that floor's bar;
// below the ground line there is no floor to cross.
constexpr float kBarBelowGround = 1.0f;

// Hull, effects, health bar and sounds that every unit has; fills the shared fields.
void commonParts(platform::Node& root, game::GroundUnit& unit, const char* shotClip, float barWidth) {
  unit.healthSlider = unitparts::healthBar(root, {0, kGround - kBarBelowGround}, barWidth, unit.maxHealth);
  auto& explosion = effect(root, "Explosion", {0, 0, -0.3f}, Fx::Explosion, palette::kFire);
  explosion.settings.playOnAwake = false;  // played by the unit when it dies
  explosion.settings.burstCount = 60;
  explosion.settings.startSize = {0.3f, 0.6f};
  unit.explosionEffect = ref(explosion);
  auto run = unitparts::sound(root, "TankRun", "engine", true);
  run->playOnAwake = true;  // runs while enabled; the unit enables it when sounds may play
  run->setEnabled(false);
  unit.TankRun = run;
  unit.damageSource = unitparts::sound(root, "DamageSound", "hit");
  unit.explosionSource = unitparts::sound(root, "ExplosionSound", "explosion");
  unit.fireSource = unitparts::sound(root, "FireSound", shotClip);
}

}  // namespace

platform::Template robotTemplate(bool isEnemy) {
  return {"Robots", [isEnemy](platform::Node& root) {
            auto& robot = root.add<game::Robots>();
            robot.moveDuration = tu::kRobotMoveDuration;
            robot.projectileSpeed = tu::kRobotProjectileSpeed;
            robot.fireRate = tu::kRobotFireRate;
            robot.shotsPerBurst = tu::kRobotShotsPerBurst;
            robot.maxHealth = robot.currentHealth = tu::kRobotMaxHealth;
            robot.healthDecreaseRate = tu::kRobotDecay;
            robot.projectileTemplate = robotBulletTemplate(isEnemy);
            unitparts::setUpRoot(root, {8, 9.5f}, {0, -0.2f});

            part(root, "Hull", {0, -0.6f, 0}, "unit/robot-hull", {8, 8}, unitparts::hullColor(isEnemy), 4);
            robot.Wheel1 = unitparts::wheel(root, "Wheel1", {-2.4f, kGround + 1.6f}, 1.6f).ref();
            robot.Wheel2 = unitparts::wheel(root, "Wheel2", {2.4f, kGround + 1.6f}, 1.6f).ref();
            // The blaster on the robot's shoulders: it turns to aim and kicks back with each
            // shot. Drawn the same above and below its axis, so it reads right at any angle.
            platform::Node& body =
                part(root, "Body", {0, 1.2f, -0.05f}, "unit/robot-gun", {7, 2.8f}, unitparts::hullColor(isEnemy), 5);
            body.get<platform::Sprite>()->pivot = {0.3f, 0.5f};
            robot.Body = body.ref();
            platform::Node& muzzle = root.world().createNode("FirePoint", &body);
            muzzle.setLocalPosition({5.2f, 0, 0});
            robot.firePoint = muzzle.ref();

            commonParts(root, robot, "blaster", 7);
            robot.DamageParticle = ref(effect(root, "DamageParticle", {0, 0, -0.2f}, Fx::Impact, palette::kFire));
          }};
}

platform::Template teslaCoilTemplate(bool isEnemy) {
  return {"TeslaCoils", [isEnemy](platform::Node& root) {
            auto& coil = root.add<game::TeslaCoils>();
            coil.moveDuration = tu::kTeslaMoveDuration;
            coil.projectileSpeed = tu::kTeslaProjectileSpeed;
            coil.fireRate = tu::kTeslaFireRate;
            coil.shotsPerBurst = tu::kTeslaShotsPerBurst;
            coil.maxHealth = coil.currentHealth = tu::kTeslaMaxHealth;
            coil.healthDecreaseRate = tu::kTeslaDecay;
            coil.projectileTemplate = teslaBulletTemplate(isEnemy);
            unitparts::setUpRoot(root, {9, 11}, {0, 0.5f});

            part(root, "Hull", {0, -0.4f, 0}, "unit/tesla-base", {9, 8.5f}, unitparts::hullColor(isEnemy), 4);
            coil.Wheel1 = unitparts::wheel(root, "Wheel1", {-2.8f, kGround + 1.5f}, 1.5f).ref();
            coil.Wheel2 = unitparts::wheel(root, "Wheel2", {2.8f, kGround + 1.5f}, 1.5f).ref();
            // The ringed emitter arm on top of the pylon; its head slides out with each bolt.
            platform::Node& body = part(root, "Body", {0, 2.8f, -0.05f}, "unit/tesla-arm", {6.5f, 2.6f},
                                        unitparts::hullColor(isEnemy), 5);
            body.get<platform::Sprite>()->pivot = {0.2f, 0.5f};
            coil.Body = body.ref();
            platform::Node& head = part(body, "PreFireMove", {4.8f, 0, -0.02f}, "unit/tesla-head", {3, 3},
                                        palette::kElectric, 6);
            coil.PreFireMove = head.ref();
            platform::Node& muzzle = root.world().createNode("FirePoint", &head);
            muzzle.setLocalPosition({1.2f, 0, 0});
            coil.firePoint = muzzle.ref();
            auto& flash = effect(head, "MuzzleFire", {1.2f, 0, -0.05f}, Fx::MuzzleFlash, palette::kElectric);
            coil.MuzzleFire = ref(flash);

            commonParts(root, coil, "zap", 8);
            // Sparks crackle round the coil while it drives.
            auto& sparks = effect(root, "MovementParticle", {0, 2.8f, -0.1f}, Fx::Charge, palette::kElectric);
            coil.MovementParticle = ref(sparks);
            coil.DamageParticle = ref(effect(root, "DamageParticle", {0, 0, -0.2f}, Fx::Impact, palette::kFire));
          }};
}

platform::Template laserTankTemplate(bool isEnemy) {
  return {"LaserTank", [isEnemy](platform::Node& root) {
            auto& tank = root.add<game::LaserTank>();
            tank.moveDuration = tu::kLaserMoveDuration;
            tank.projectileSpeed = tu::kLaserProjectileSpeed;
            tank.fireRate = tu::kLaserFireRate;
            tank.shotsPerBurst = tu::kLaserShotsPerBurst;
            tank.maxHealth = tank.currentHealth = tu::kLaserMaxHealth;
            tank.healthDecreaseRate = tu::kLaserDecay;
            tank.projectileTemplate = laserTankBulletTemplate(isEnemy);
            unitparts::setUpRoot(root, {13, 7.5f}, {0, -1.2f});

            part(root, "Hull", {0, -2.0f, 0}, "unit/lasertank-hull", {14, 6}, unitparts::hullColor(isEnemy), 4);
            tank.Wheel1 = unitparts::wheel(root, "Wheel1", {-4.4f, kGround + 1.4f}, 1.4f).ref();
            tank.Wheel2 = unitparts::wheel(root, "Wheel2", {0, kGround + 1.4f}, 1.4f).ref();
            tank.Wheel3 = unitparts::wheel(root, "Wheel3", {4.4f, kGround + 1.4f}, 1.4f).ref();
            platform::Node& body = part(root, "Body", {-0.5f, 1.4f, -0.05f}, "unit/laser-turret", {9, 3.2f},
                                        unitparts::hullColor(isEnemy), 5);
            body.get<platform::Sprite>()->pivot = {0.25f, 0.5f};
            tank.Body = body.ref();
            platform::Node& muzzle = root.world().createNode("FirePoint", &body);
            muzzle.setLocalPosition({6.6f, 0, 0});
            tank.firePoint = muzzle.ref();

            commonParts(root, tank, "laser", 9);
            // Dust thrown up behind the tracks while it drives.
            auto& dust = effect(root, "MovementParticle", {-6, kGround + 0.6f, -0.1f}, Fx::Trail, palette::kMetal);
            dust.settings.playOnAwake = true;
            tank.MovementParticle = ref(dust);
            tank.DamagerParticle = ref(effect(root, "DamagerParticle", {0, 0, -0.2f}, Fx::Impact, palette::kFire));
          }};
}

}  // namespace scenes

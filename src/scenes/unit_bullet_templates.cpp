// The ground units' bullets: a glowing shot in the side's light colour on a weightless
// dynamic body with a small trigger area, so that it flies straight at the speed its unit
// gives it and reports its first floor. World units (bullets are not scaled).
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/particle_effect.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_body.h"
#include "scenes/box_parts.h"
#include "scenes/contact_layers.h"
#include "scenes/palette.h"
#include "scenes/tuning/units.h"
#include "scenes/unit_parts.h"
#include "scenes/unit_templates.h"
#include "units/laser_tank_bullet.h"
#include "units/robot_bullet.h"
#include "units/tesla_bullet.h"

namespace scenes {

namespace tu = tuning::units;
using boxparts::effect;
using boxparts::Fx;
using boxparts::part;

namespace {

platform::Ref<platform::PhysicsBody> flyingBody(platform::Node& root, float radius) {
  auto& body = root.add<platform::PhysicsBody>(platform::BodyType::Dynamic);
  body.setGravityScale(0);
  body.setFixedRotation(true);
  root.add<platform::CircleCollider>(radius, true).setFilter(game::contact::kShotFilter);
  return body.ref<platform::PhysicsBody>();
}

// The impact of a bolt: a node that plays its burst when it is switched on.
platform::NodeRef impactNode(platform::Node& root, Fx kind, platform::Color color) {
  auto& burst = effect(root, "Impact", {0, 0, -0.05f}, kind, color);
  burst.settings.playOnAwake = true;
  burst.node().setActive(false);
  return burst.node().ref();
}

}  // namespace

platform::Template robotBulletTemplate(bool isEnemy) {
  return {"RobotBullet", [isEnemy](platform::Node& root) {
            auto& bullet = root.add<game::RobotBullet>();
            bullet.Damage = tu::kRobotBulletDamage;
            bullet.IsContinueDamage = false;
            part(root, "Shot", {0, 0, -0.02f}, "projectile/robot-shot", {0.3f, 0.3f}, unitparts::shotColor(isEnemy), 7);
            effect(root, "Trail", {0, 0, 0.01f}, Fx::Trail, unitparts::shotColor(isEnemy)).settings.playOnAwake = true;
            bullet.DamageParticle =
                effect(root, "DamageParticle", {0, 0, -0.05f}, Fx::Impact, palette::kFire).ref<platform::ParticleEffect>();
            bullet.rb = flyingBody(root, 0.13f);
          }};
}

platform::Template teslaBulletTemplate(bool isEnemy) {
  return {"TeslaBullet", [isEnemy](platform::Node& root) {
            auto& bullet = root.add<game::TeslaBullet>();
            bullet.Damage = tu::kTeslaBulletDamage;
            bullet.IsContinueDamage = false;
            part(root, "Bolt", {0, 0, -0.02f}, "projectile/tesla-bolt", {0.46f, 0.46f}, palette::kElectric, 7);
            auto& crackle = effect(root, "Crackle", {0, 0, 0.01f}, Fx::Charge, unitparts::shotColor(isEnemy));
            crackle.settings.playOnAwake = true;
            bullet.DamageParticle = impactNode(root, Fx::Electric, palette::kElectric);
            bullet.rb = flyingBody(root, 0.2f);
          }};
}

platform::Template laserTankBulletTemplate(bool isEnemy) {
  return {"LaserTankBullet", [isEnemy](platform::Node& root) {
            auto& bullet = root.add<game::LaserTankBullet>();
            bullet.Damage = tu::kLaserBulletDamage;
            bullet.IsContinueDamage = false;
            // Long along x: the tank turns the bolt along its flight.
            part(root, "Bolt", {0, 0, -0.02f}, "projectile/laser-bolt", {0.6f, 0.18f}, palette::kLaser, 7);
            effect(root, "Glow", {0, 0, 0.01f}, Fx::Trail, unitparts::shotColor(isEnemy)).settings.playOnAwake = true;
            bullet.DamageParticle = impactNode(root, Fx::Impact, palette::kLaser);
            bullet.rb = flyingBody(root, 0.12f);
          }};
}

}  // namespace scenes

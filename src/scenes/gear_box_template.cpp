#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/sprite.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_body.h"
#include "scenes/box_parts.h"
#include "scenes/contact_layers.h"
#include "scenes/floor_templates.h"
#include "scenes/palette.h"
#include "scenes/tuning/weapons.h"
#include "weapons/gear_box.h"
#include "weapons/gear_damage.h"

namespace scenes {

namespace tw = tuning::weapons;
using namespace boxparts;

platform::Template gearBoxTemplate(bool isEnemy) {
  return {"GearBox", [isEnemy](platform::Node& root) {
            platform::World& world = root.world();
            auto& box = root.add<game::GearBox>();
            buildFrame(root, box,
                       {.image = "box/gear", .boxNumber = tw::kGearBoxNumber, .totalHealth = tw::kGearHealth,
                        .preFireClip = "prefire", .fireClip = "gear", .isEnemy = isEnemy});
            box.fireSpeed = tw::kGearFireSpeed;
            box.scaleTime = 1;
            box.maxScale = 1;
            box.rotationSpeed = 360;
            box.rotationDuration = tw::kGearRotationDuration;

            // The rail the gear is thrown from (it blinks when the floor is hit).
            addBlinkPart(box, root, "Rail", {4, -1.5f, -0.02f}, {9, 2});

            // The launch point at the box's front, tilted so that a throw dips toward the
            // floors below its own height.
            platform::Node& firePosition = world.createNode("FirePosition", &root);
            firePosition.setLocalPosition({8, 0.5f, -0.05f});
            firePosition.setLocalEuler({0, 0, tw::kGearThrowTilt});
            box.FirePosition = firePosition.ref();
            box.FireParticle = effect(firePosition, "ThrowSparks", {0, 0, 0}, Fx::MuzzleFlash, palette::kGold)
                                   .ref<platform::ParticleEffect>();

            // The gear: a weightless body (no gravity) that flies straight after its impulse.
            platform::Node& gear = part(root, "Gear", {0, 0.5f, -0.06f}, "projectile/gear",
                                        {2 * tw::kGearRadius, 2 * tw::kGearRadius}, palette::kMetal, 5);
            auto& rb = gear.add<platform::PhysicsBody>(platform::BodyType::Dynamic);
            rb.setGravityScale(0);
            rb.setMass(tw::kGearMass);
            rb.setFixedRotation(true);  // the spin is drawn by the box, not simulated
            gear.add<platform::CircleCollider>(tw::kGearRadius, true).setFilter(game::contact::kShotFilter);
            auto& damage = gear.add<game::GearDamage>();
            damage.Damage = tw::kGearDamage;
            damage.IsContinueDamage = false;
            damage.GearImg = gear.getRef<platform::Sprite>();
            damage.GearDamageParticle =
                effect(gear, "HitSparks", {0, 0, -0.05f}, Fx::Impact, palette::kGold).ref<platform::ParticleEffect>();
            box.GearImg = gear.getRef<platform::Sprite>();
            box.GearObj = gear.ref();
            box.RbGearObj = rb.ref<platform::PhysicsBody>();
            box.obj1 = gear.ref();
          }};
}

}  // namespace scenes

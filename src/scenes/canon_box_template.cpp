/*
 * Builds the cannon floor for either side: the shared box frame, three moving parts that blink on
 * a hit, and a fireball waiting to be launched. A single builder creates the nodes and hands
 * references to them to the box component, which works the parts through those references. The
 * side changes only the frame's look and the launch direction; health, damage and force are the
 * same for both.
 */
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
#include "weapons/canon_box.h"
#include "towers/damage_common_script.h"

namespace scenes {

namespace tw = tuning::weapons;
using namespace boxparts;

// The cannon's moving parts rest where its recoil sequence leaves them: the barrel (obj1)
// at x 7, the breech (obj2) and the recoil spring (obj3) at x 2; the fireball waits at the
// barrel's mouth, (7, 0, 0).
platform::Template canonBoxTemplate(bool isEnemy) {
  // isEnemy is captured by value because the builder can run long after this function has
  // returned.
  return {"CanonBox", [isEnemy](platform::Node& root) {
            auto& box = root.add<game::CanonBox>();
            buildFrame(root, box,
                       {.image = "box/cannon", .boxNumber = tw::kCanonBoxNumber, .totalHealth = tw::kCanonHealth,
                        .preFireClip = "prefire", .fireClip = "cannon", .isEnemy = isEnemy});
            platform::Node& barrel = addBlinkPart(box, root, "Barrel", {7, 0, -0.02f}, {10, 4});
            platform::Node& breech = addBlinkPart(box, root, "Breech", {2, 0, -0.03f}, {5, 5});
            platform::Node& spring = addBlinkPart(box, root, "Spring", {2, -3, -0.03f}, {6, 1.5f});
            box.obj1 = barrel.ref();
            box.obj2 = breech.ref();
            box.obj3 = spring.ref();
            box.objm2 = barrel.getRef<platform::Sprite>();
            // The flash hangs on the barrel, so it follows the recoil; its x of 5 is half the
            // barrel's length of 10.
            box.FireParticle = effect(barrel, "MuzzleFlash", {5, 0, -0.05f}, Fx::MuzzleFlash, palette::kFire)
                                   .ref<platform::ParticleEffect>();

            // A child of the root, not of the barrel, so the recoil does not drag the ball along.
            // The picture is two radii wide to match the collider below.
            platform::Node& ball = part(root, "Fireball", {7, 0, -0.04f}, "projectile/ball",
                                        {2 * tw::kCanonFireballRadius, 2 * tw::kCanonFireballRadius}, palette::kFire, 5);
            auto& rb = ball.add<platform::PhysicsBody>(platform::BodyType::Static);
            // This filter pairs the ball with floors and shields of either side; it does not tell
            // friend from foe.
            ball.add<platform::CircleCollider>(tw::kCanonFireballRadius, true).setFilter(game::contact::kShotFilter);
            auto& damage = ball.add<game::DamageCommonScript>();
            damage.Damage = tw::kCanonFireballDamage;
            damage.IsContinueDamage = false;
            box.fireballRb = rb.ref<platform::PhysicsBody>();
            box.launchForce = tw::kCanonLaunchForce;
            // World directions: the enemy's cannon lobs to the left.
            box.fireDirection = isEnemy ? platform::Vec2{-1, 1} : platform::Vec2{1, 1};
          }};
}

}  // namespace scenes

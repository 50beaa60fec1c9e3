/*
 * Builds the template for the mortar weapon box. Its function sets up the MortarBox and frame,
 * adds a barrel with a muzzle at its tip, then creates a fixed stock of hidden balls that rest
 * there. A ball's sprite, body and trail are shared by reference between the box and the ball's
 * own MortarDamage, so both act on the same objects.
 */
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/sprite.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_body.h"
#include "scenes/battle_layout.h"
#include "scenes/box_parts.h"
#include "scenes/contact_layers.h"
#include "scenes/floor_templates.h"
#include "scenes/palette.h"
#include "scenes/tuning/weapons.h"
#include "weapons/mortar_box.h"
#include "weapons/mortar_damage.h"

#include <string>

namespace scenes {

namespace tw = tuning::weapons;
using namespace boxparts;

platform::Template mortarBoxTemplate(bool isEnemy) {
  return {"MortarBox", [isEnemy](platform::Node& root) {
            auto& box = root.add<game::MortarBox>();
            buildFrame(root, box,
                       {.image = "box/mortar", .boxNumber = tw::kMortarBoxNumber, .totalHealth = tw::kMortarHealth,
                        .preFireClip = "prefire", .fireClip = "launch", .isEnemy = isEnemy});
            box.fireAngle = tw::kMortarFireAngle;
            box.groundY = layout::kGroundY;
            box.cooldownTime = tw::kMortarCooldown;
            box.delayBetweenShots = tw::kMortarDelayBetweenShots;

            // The stubby barrel on its pivot, muzzle at its tip.
            platform::Node& barrel = addBlinkPart(box, root, "Barrel", {2, 2.5f, -0.02f}, {9, 3.6f});
            // 0.15 of the 9 units lie behind the pivot, so the barrel spans -1.35 to 7.65 and the
            // muzzle at 7.5 is almost at its end.
            barrel.get<platform::Sprite>()->pivot = {0.15f, 0.5f};
            platform::Node& muzzle = root.world().createNode("Muzzle", &barrel);
            muzzle.setLocalPosition({7.5f, 0, 0});
            box.obj1 = barrel.ref();
            box.obj3 = muzzle.ref();
            box.objm2 = barrel.getRef<platform::Sprite>();
            box.FireParticle = effect(muzzle, "MuzzleFlash", {0, 0, -0.05f}, Fx::MuzzleFlash, palette::kFire)
                                   .ref<platform::ParticleEffect>();

            for (int i = 0; i < tw::kMortarBalls; ++i) {
              // The resting place is the muzzle of the unturned barrel in root space: 2 + 7.5 =
              // 9.5 across and 2.5 up. Change it along with the barrel or muzzle position. The
              // size is twice the radius, so the picture matches the collider's circle.
              platform::Node& ball = part(root, "Ball" + std::to_string(i), {9.5f, 2.5f, -0.03f}, "projectile/ball",
                                          {2 * tw::kMortarBallRadius, 2 * tw::kMortarBallRadius}, palette::kOutline, 5);
              auto sp = ball.getRef<platform::Sprite>();
              sp->visible = false;
              // A static body ignores gravity, so the ball stays put; the gravity scale set next
              // matters only once the body is made dynamic.
              auto& rb = ball.add<platform::PhysicsBody>(platform::BodyType::Static);
              rb.setGravityScale(tw::kMortarBallGravityScale);
              ball.add<platform::CircleCollider>(tw::kMortarBallRadius, true).setFilter(game::contact::kShotFilter);
              auto& damage = ball.add<game::MortarDamage>();
              damage.Damage = tw::kMortarBallDamage;
              damage.IsContinueDamage = false;
              auto& trail = effect(ball, "Trail", {0, 0, 0.01f}, Fx::Trail, palette::kMetal);
              auto& impact = effect(ball, "Impact", {0, 0, -0.05f}, Fx::Impact, palette::kFire);
              damage.rb = rb.ref<platform::PhysicsBody>();
              damage.sp = sp;
              damage.CurrentParticle = trail.ref<platform::ParticleEffect>();
              damage.MortarDamageParticle = impact.ref<platform::ParticleEffect>();

              // These three lists are filled in the same pass and must stay in step: index i is
              // ball i in each.
              box.spriteball.push_back(sp);
              box.ballBodies.push_back(rb.ref<platform::PhysicsBody>());
              box.BallParticle.push_back(trail.ref<platform::ParticleEffect>());
            }
          }};
}

}  // namespace scenes

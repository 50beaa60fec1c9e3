/*
 * Builds the template for the missile weapon box. Its function sets up the MissileBox and frame,
 * adds a launcher that can turn, then makes the whole stock of missiles up front, with collider,
 * damage and trail. The box receives references to them, so firing can reuse these nodes.
 */
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/sprite.h"
#include "platform/physics/box_collider.h"
#include "scenes/box_parts.h"
#include "scenes/contact_layers.h"
#include "scenes/floor_templates.h"
#include "scenes/palette.h"
#include "scenes/tuning/weapons.h"
#include "weapons/missile_box.h"
#include "weapons/missile_damage.h"

#include <string>

namespace scenes {

namespace tw = tuning::weapons;
using namespace boxparts;

platform::Template missileBoxTemplate(bool isEnemy) {
  return {"MissileBox", [isEnemy](platform::Node& root) {
            auto& box = root.add<game::MissileBox>();
            buildFrame(root, box,
                       {.image = "box/missile", .boxNumber = tw::kMissileBoxNumber, .totalHealth = tw::kMissileHealth,
                        .preFireClip = "prefire", .fireClip = "launch", .isEnemy = isEnemy});
            box.speed = tw::kMissileSpeed;
            box.targetSwitchInterval = 0.5f;

            // The launcher turns toward each target; every missile starts from its pivot.
            platform::Node& launcher =
                addBlinkPart(box, root, "Launcher", {3, 1.5f, -0.02f}, {8, 4.5f});
            // 0.3 of the 8 units lie behind the pivot: the launcher spans -2.4 to 5.6 around it,
            // which puts the launch flash at 5 just inside the front end.
            launcher.get<platform::Sprite>()->pivot = {0.3f, 0.5f};
            box.obj1 = launcher.ref();
            box.objm2 = launcher.getRef<platform::Sprite>();
            box.FireParticle = effect(launcher, "LaunchFlash", {5, 0, -0.05f}, Fx::MuzzleFlash, palette::kFire)
                                   .ref<platform::ParticleEffect>();

            // Missiles are children of the root, not of the launcher, so turning the launcher does
            // not swing them. Their x and y repeat the launcher's 3 and 1.5; move both together.
            for (int i = 0; i < tw::kMissiles; ++i) {
              // Missiles rest stacked on the launcher (drawn behind it) until they fly.
              platform::Node& missile = part(root, "Missile" + std::to_string(i), {3, 1.5f, 0.01f},
                                             "projectile/missile", {tw::kMissileLength, tw::kMissileThickness},
                                             sideLight(isEnemy), 1);
              missile.add<platform::BoxCollider>(platform::Vec2{tw::kMissileLength, tw::kMissileThickness}, true)
                  .setFilter(game::contact::kShotFilter);
              auto& damage = missile.add<game::MissileDamage>();
              damage.Damage = tw::kMissileDamage;
              damage.IsContinueDamage = false;
              // Half a length behind the centre is the tail: for a length of 4 the trail sits at x
              // = -2 and moves with the missile.
              auto& trail =
                  effect(missile, "Trail", {-tw::kMissileLength * 0.5f, 0, 0.01f}, Fx::Trail, palette::kMetal);
              // Both lists grow once per pass, so index i means the same missile in each.
              box.MissileNodes.push_back(missile.ref());
              box.MissileParticle.push_back(trail.ref<platform::ParticleEffect>());
            }
          }};
}

}  // namespace scenes

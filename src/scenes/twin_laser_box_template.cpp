/*
 * Builds the twin laser floor box. The returned template holds a builder that puts the weapon
 * component on the root, has the shared frame filled in around it, then adds the prongs and the
 * firing point and hands the component references to them.
 */
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/sprite.h"
#include "scenes/box_parts.h"
#include "scenes/floor_templates.h"
#include "scenes/palette.h"
#include "scenes/tuning/weapons.h"
#include "weapons/twin_laser_box.h"

namespace scenes {

namespace tw = tuning::weapons;
using namespace boxparts;

platform::Template twinLaserBoxTemplate(bool isEnemy) {
  return {"TwinLaserBox", [isEnemy](platform::Node& root) {
            auto& box = root.add<game::TwinLaserBox>();
            buildFrame(root, box,
                       {.image = "box/twinlaser", .boxNumber = tw::kTwinLaserBoxNumber,
                        .totalHealth = tw::kTwinLaserHealth, .preFireClip = "prefire", .fireClip = "zap",
                        .isEnemy = isEnemy});
            // Two short prongs; the projectiles start between their tips.
            platform::Node& upper = addBlinkPart(box, root, "UpperProng", {6, 3, -0.02f}, {7, 2});
            platform::Node& lower = addBlinkPart(box, root, "LowerProng", {6, -1, -0.02f}, {7, 2});
            box.obj1 = upper.ref();
            box.obj2 = lower.ref();
            box.objm2 = upper.getRef<platform::Sprite>();
            box.objm3 = lower.getRef<platform::Sprite>();
            // Its y of 1 is halfway between the prongs at 3 and -1, so moving a prong means moving
            // this point too.
            platform::Node& firePosition = root.world().createNode("FirePosition", &root);
            firePosition.setLocalPosition({10, 1, -0.05f});
            box.FirePosition = firePosition.ref();
            // The projectile gets the box's own side, which picks the colour of its glow.
            box.LaserTemplate = twinLaserProjectileTemplate(isEnemy);
          }};
}

}  // namespace scenes

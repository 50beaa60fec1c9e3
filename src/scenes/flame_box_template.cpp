/*
 * Builds the flame box floor on the root node that the template is given; the lambda captures only
 * the side. The flame effect and the damage area are children of the nozzle, so they follow it
 * when it moves, while the fuel gauge hangs from the root and does not. The box component receives
 * references to the nozzle, the flame, the damage area and the gauge's fill, and those are what it
 * has to work with once the floor is built.
 */
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/sprite.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/box_parts.h"
#include "scenes/contact_layers.h"
#include "scenes/floor_templates.h"
#include "scenes/palette.h"
#include "scenes/tuning/weapons.h"
#include "weapons/flame_box.h"
#include "weapons/flame_thrower_damage.h"

namespace scenes {

namespace tw = tuning::weapons;
using namespace boxparts;

platform::Template flameBoxTemplate(bool isEnemy) {
  return {"FlameBox", [isEnemy](platform::Node& root) {
            platform::World& world = root.world();
            auto& box = root.add<game::FlameBox>();
            buildFrame(root, box,
                       {.image = "box/flame", .boxNumber = tw::kFlameBoxNumber, .totalHealth = tw::kFlameHealth,
                        .preFireClip = "prefire", .fireClip = "flame", .isEnemy = isEnemy});

            platform::Node& nozzle = addBlinkPart(box, root, "Nozzle", {3, 1, -0.02f}, {9, 3});
            // The pivot lies a fifth of the way along the 9 long sprite, so from x = 3 it reaches
            // back 1.8 and forward 7.2. Children are placed from this point, which puts the flame
            // at 7, just inside the tip.
            nozzle.get<platform::Sprite>()->pivot = {0.2f, 0.5f};
            box.obj1 = nozzle.ref();
            box.objm2 = nozzle.getRef<platform::Sprite>();
            box.FireParticle =
                effect(nozzle, "Flame", {7, 0, -0.05f}, Fx::Flame, palette::kFire).ref<platform::ParticleEffect>();

            // The burning part of the jet, along the nozzle: lit only while the flame burns.
            platform::Node& point = world.createNode("DamagePoint", &nozzle);
            // The collider is centred on its node, so half the length is added to make the area
            // begin at kFlameJetStart; a change of kFlameJetLength then moves only the far end.
            point.setLocalPosition({tw::kFlameJetStart + tw::kFlameJetLength * 0.5f, 0, 0});
            point.add<platform::BoxCollider>(platform::Vec2{tw::kFlameJetLength, tw::kFlameJetThickness}, true)
                .setFilter(game::contact::kShotFilter);
            auto& damage = point.add<game::FlameThrowerDamage>();
            damage.Damage = tw::kFlameDamage;
            damage.IsContinueDamage = false;
            point.setActive(false);
            box.DamagePoint = point.ref();

            // The fuel gauge: a small upright bar on the box's back, drained while it burns.
            platform::Node& canvasNode = world.createNode("FuelCanvas", &root);
            canvasNode.setLocalPosition({-8.5f, -1, -0.05f});
            // At a tenth scale the 30 by 90 canvas covers 3 by 9 box units. The 26 by 86 back
            // leaves a rim of 3 canvas units round the 20 by 80 fill.
            canvasNode.setLocalScale({0.1f, 0.1f, 0.1f});
            auto& canvas = canvasNode.add<platform::Canvas>();
            canvas.worldSpace = true;
            canvas.referenceSize = {30, 90};
            canvas.sortingOrder = 9;
            platform::Node& back = world.createNode("FuelBack", &canvasNode);
            back.add<platform::UiRect>().setSize({26, 86});
            auto& backImage = back.add<platform::UiImage>();
            backImage.setSprite("ui/slider-fill");
            backImage.setColor(palette::kOutline);
            backImage.setRaycastTarget(false);
            // Created after the back, so that it comes later among the canvas's children and is
            // drawn over it.
            platform::Node& fuel = world.createNode("Fuel", &canvasNode);
            fuel.add<platform::UiRect>().setSize({20, 80});
            auto& fuelImage = fuel.add<platform::UiImage>();
            fuelImage.setSprite("ui/slider-fill");
            fuelImage.setColor(palette::kFire);
            fuelImage.setRaycastTarget(false);
            // Filling vertically from the bottom makes the level sink as the amount falls: 0.25
            // would show the lowest 20 of the 80 units.
            fuelImage.setFillMethod(platform::FillMethod::Vertical);
            fuelImage.setFillOrigin(platform::FillOrigin::Bottom);
            fuelImage.setFillAmount(1);
            box.FuelImg = fuel.getRef<platform::UiImage>();
          }};
}

}  // namespace scenes

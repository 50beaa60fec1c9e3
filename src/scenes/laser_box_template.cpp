/*
 * Builds the template for the laser weapon box: a name plus a function that fills a node with
 * parts. The function adds the LaserBox first, lets the shared frame builder set it up, then
 * creates gun, muzzle, beam, effects and damage point and stores references to them in the box.
 * The moving parts hang below the gun, so turning that one node carries them along.
 */
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/beam_line.h"
#include "platform/draw/sprite.h"
#include "platform/physics/circle_collider.h"
#include "scenes/box_parts.h"
#include "scenes/contact_layers.h"
#include "scenes/floor_templates.h"
#include "scenes/palette.h"
#include "scenes/tuning/weapons.h"
#include "weapons/laser_box.h"
#include "weapons/laser_damage.h"

namespace scenes {

namespace tw = tuning::weapons;
using namespace boxparts;

// The side is captured by value because the function can run after this call has returned.
platform::Template laserBoxTemplate(bool isEnemy) {
  return {"LaserBox", [isEnemy](platform::Node& root) {
            platform::World& world = root.world();
            auto& box = root.add<game::LaserBox>();
            buildFrame(root, box,
                       {.image = "box/laser", .boxNumber = tw::kLaserBoxNumber, .totalHealth = tw::kLaserHealth,
                        .preFireClip = "prefire", .fireClip = "laser", .isEnemy = isEnemy});
            box.duration = tw::kLaserSweepDuration;
            box.stopDelay = tw::kLaserStopDelay;
            // Converts a world distance to the box's own units: a reach of 10 at a floor scale of
            // 0.5 would give 20. It must be set before the end glow below, which is placed with
            // it.
            box.targetX = tw::kLaserReachWorld / tw::kFloorScale;

            // The gun turns on a pivot at the box's middle; beam, muzzle and damage point ride on it.
            platform::Node& gun = addBlinkPart(box, root, "Gun", {0, 1.5f, -0.02f}, {11, 3.2f});
            // The pivot is a fraction of the picture: 0.1 of 11 is 1.1, so the gun spans -1.1 to
            // 9.9 around its turning point and the muzzle at 9 sits just inside the tip.
            gun.get<platform::Sprite>()->pivot = {0.1f, 0.5f};
            platform::Node& muzzle = world.createNode("Muzzle", &gun);
            muzzle.setLocalPosition({9, 0, 0});
            box.obj1 = gun.ref();
            box.obj3 = muzzle.ref();
            box.objm2 = gun.getRef<platform::Sprite>();

            platform::Node& beamNode = world.createNode("Beam", &gun);
            beamNode.setLocalPosition({0, 0, -0.03f});
            auto& beam = beamNode.add<platform::BeamLine>();
            // With points in the node's own space, the beam turns with the gun, and x = 9 below is
            // the muzzle's x.
            beam.useWorldSpace = false;
            beam.startWidth = 0.16f;
            beam.endWidth = 0.1f;
            beam.startColor = palette::kLaser;
            beam.endColor = palette::kLaser.withAlpha(0.8f);
            beam.sortingOrder = 6;
            beam.setPositions({{9, 0, 0}, {9, 0, 0}});  // collapsed at the muzzle until it fires
            box.laser = beamNode.getRef<platform::BeamLine>();

            box.PreParticle = effect(muzzle, "Charge", {0, 0, -0.05f}, Fx::Charge, palette::kLaser)
                                  .ref<platform::ParticleEffect>();
            box.StartBeam = effect(muzzle, "BeamGlow", {0, 0, -0.05f}, Fx::Beam, palette::kLaser)
                                .ref<platform::ParticleEffect>();
            box.StartParticle = effect(muzzle, "Sparks", {0, 0, -0.05f}, Fx::MuzzleFlash, palette::kLaser)
                                    .ref<platform::ParticleEffect>();
            // Hung on the beam's node so that targetX is measured along the same axis as the
            // beam's points; the end sparks are its child and follow it.
            auto& endBeam = effect(beamNode, "EndBeam", {box.targetX, 0, -0.05f}, Fx::Beam, palette::kLaser);
            box.EndBeam = endBeam.ref<platform::ParticleEffect>();
            box.EndParticle = effect(endBeam.node(), "EndSparks", {0, 0, 0}, Fx::Impact, palette::kLaser)
                                  .ref<platform::ParticleEffect>();
            box.AfterDamageParticle = effect(muzzle, "CoolDown", {0, 0, -0.05f}, Fx::Dust, palette::kMetal)
                                          .ref<platform::ParticleEffect>();

            // The damage point rests at the muzzle and burns wherever the gun carries it.
            platform::Node& point = part(gun, "LaserDamagePoint", {9, 0, -0.04f}, "projectile/ball",
                                         {0.6f * tw::kLaserPointRadius, 0.6f * tw::kLaserPointRadius},
                                         palette::kPlayerLight, 7);
            // The circle is 2 radii across but the ball is drawn only 0.6 radii wide, so the
            // contact area extends well past the picture.
            point.add<platform::CircleCollider>(tw::kLaserPointRadius, true).setFilter(game::contact::kShotFilter);
            auto& damage = point.add<game::LaserDamage>();
            damage.Damage = tw::kLaserDamage;
            damage.IsContinueDamage = false;
            box.LaserDamagePoint = point.ref();
            box.LaserDamage = point.getRef<game::LaserDamage>();
          }};
}

}  // namespace scenes

/*
 * Builds the two moving parts of the twin laser: the projectile and its spark. Both are a pair of
 * balls joined by a beam whose two ends are bound to the ball nodes, so code that moves the balls
 * moves the beam as well. They differ in scale and in the component that receives the balls: the
 * projectile is laid out in box units, the spark directly in world units.
 */
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/beam_line.h"
#include "platform/draw/sprite.h"
#include "scenes/box_parts.h"
#include "scenes/floor_templates.h"
#include "scenes/palette.h"
#include "scenes/tuning/weapons.h"
#include "weapons/twin_laser.h"
#include "weapons/twin_laser_fire.h"

namespace scenes {

namespace tw = tuning::weapons;
using namespace boxparts;

namespace {

// Returns a beam that has no points yet: the caller sets the count to two and binds both ends.
platform::BeamLine& link(platform::Node& root) {
  auto& beam = root.add<platform::BeamLine>();
  beam.useWorldSpace = false;
  beam.startWidth = 0.12f;
  beam.endWidth = 0.12f;
  beam.startColor = palette::kElectric;
  beam.endColor = palette::kLaser;
  beam.sortingOrder = 6;
  return beam;
}

}  // namespace

// Built at scale 1 in box units; the firing box scales it to 0.065 like a floor.
platform::Template twinLaserProjectileTemplate(bool isEnemy) {
  return {"TwinLaser", [isEnemy](platform::Node& root) {
            auto& fire = root.add<game::TwinLaserFire>();
            // The size is a diameter: 2 x 2.0 = 4 box units, about 0.26 world units at scale
            // 0.065. The centres at y = 2 and -2 are thus one diameter apart at the start.
            const platform::Vec2 ballSize{2 * tw::kTwinLaserBallRadius, 2 * tw::kTwinLaserBallRadius};
            platform::Node& upper = part(root, "UpperBall", {0, 2, -0.05f}, "projectile/ball", ballSize,
                                         palette::kElectric, 7);
            platform::Node& lower = part(root, "LowerBall", {0, -2, -0.05f}, "projectile/ball", ballSize,
                                         palette::kElectric, 7);
            // The glow sits 0.01 further from the camera than its ball.
            for (platform::Node* ball : {&upper, &lower})
              effect(*ball, "Glow", {0, 0, 0.01f}, Fx::Trail, sideLight(isEnemy)).settings.playOnAwake = true;
            // The beam's ends follow the balls wherever their tweens take them.
            auto& beam = link(root);
            beam.setPositionCount(2);
            beam.bindPosition(0, upper.ref());
            beam.bindPosition(1, lower.ref());
            fire.UpperBall = upper.ref();
            fire.LowerBall = lower.ref();
            fire.lineRenderer = root.getRef<platform::BeamLine>();
          }};
}

platform::Template twinLaserSparkTemplate(bool isEnemy) {
  return {"TwinLaserSpark", [isEnemy](platform::Node& root) {
            auto& motion = root.add<game::TwinLaser>();
            const platform::Vec2 size{0.25f, 0.25f};  // world units: this one is not scaled
            // Both ends start at the same place, so the beam has no length until the two nodes are
            // moved apart.
            platform::Node& a = part(root, "Pos1", {0, 0, -0.05f}, "projectile/ball", size, sideLight(isEnemy), 7);
            platform::Node& b = part(root, "Pos2", {0, 0, -0.05f}, "projectile/ball", size, sideLight(isEnemy), 7);
            auto& beam = link(root);
            beam.setPositionCount(2);
            beam.bindPosition(0, a.ref());
            beam.bindPosition(1, b.ref());
            motion.Pos1 = a.ref();
            motion.Pos2 = b.ref();
          }};
}

}  // namespace scenes

// The drone hive: a boxy honeycomb carrier on two wheels in its side's colour.
#include "platform/core/node.h"
#include "platform/draw/particle_effect.h"
#include "scenes/box_parts.h"
#include "scenes/palette.h"
#include "scenes/tuning/units.h"
#include "scenes/unit_parts.h"
#include "scenes/unit_templates.h"
#include "units/drone_hive.h"

namespace scenes {

namespace tu = tuning::units;

// One builder serves both sides; only the hull's colour depends on isEnemy.
platform::Template droneHiveTemplate(bool isEnemy) {
  return {"DroneHive", [isEnemy](platform::Node& root) {
            auto& hive = root.add<game::DroneHive>();
            hive.moveDuration = tu::kDroneHiveMoveDuration;
            // The same 11 by 8 as the hull picture below, so change both together.
            unitparts::setUpRoot(root, {11, 8});
            // The ground's height as seen from the root, which stands kUnitRootHeight above it. If
            // that were 5, ground would be -5 and the wheels' y -3.4.
            constexpr float ground = -tu::kUnitRootHeight;
            boxparts::part(root, "Hull", {0, 0, 0}, "unit/dronehive-hull", {11, 8}, unitparts::hullColor(isEnemy), 4);
            hive.Wheel1 = unitparts::wheel(root, "Wheel1", {-3.2f, ground + 1.6f}, 1.6f).ref();
            hive.Wheel2 = unitparts::wheel(root, "Wheel2", {3.2f, ground + 1.6f}, 1.6f).ref();
            auto& dust = boxparts::effect(root, "MovementParticle", {-5, ground + 0.6f, -0.1f}, boxparts::Fx::Trail,
                                          palette::kMetal);
            // A Trail effect loops, so the dust runs from the hive's first moment until something
            // stops it through the reference below.
            dust.settings.playOnAwake = true;
            hive.MovementParticle = dust.ref<platform::ParticleEffect>();
          }};
}

}  // namespace scenes

// The tower heroes: a posed figure standing on the top floor, its reach (a trigger area that
// reaches down in front of its tower to the other side's stopping points) and the point its
// projectiles leave from. The root grows in from nothing to the hero's scale, so every local
// size here is a world size divided by that scale.
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/skeleton_animation.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "scenes/box_parts.h"
#include "scenes/contact_layers.h"
#include "scenes/palette.h"
#include "scenes/tuning/units.h"
#include "scenes/unit_parts.h"
#include "scenes/unit_templates.h"
#include "units/cyber_archer.h"
#include "units/hero_figure_footing.h"
#include "units/plasma_wizard.h"

#include <fmt/format.h>

namespace scenes {

namespace tu = tuning::units;
using platform::Vec2;
using platform::Vec3;

namespace {

int channel(float c) { return static_cast<int>(c * 255.0f + 0.5f); }

// The figure's drawing is 1.1 of its node's units tall, standing on its node's origin.
constexpr float kFigureHeight = 1.1f;
// The standing point lies 1.3 above the top floor's centre; the floor's top is 0.47 above it.
constexpr float kFeetBelowStandingPoint = 0.83f;
constexpr float kFloorTopAboveCentre = 0.47f;

void figure(platform::Node& root, game::DefendingHero& hero, const std::string& image, platform::Color side, float scale) {
  root.setLocalScale(Vec3(0));  // grows in from nothing
  platform::Node& n = root.world().createNode("Figure", &root);
  n.setLocalPosition({0, -kFeetBelowStandingPoint / scale, 0});
  n.setLocalScale(Vec3(tu::kHeroHeight / kFigureHeight / scale));
  auto& skeleton = n.add<platform::SkeletonAnimation>();
  // The figure has no tint of its own: its image carries the side's colour.
  skeleton.figure = fmt::format("{}#{:02X}{:02X}{:02X}", image, channel(side.r), channel(side.g), channel(side.b));
  skeleton.sortingOrder = 6;
  skeleton.setAnimation("animation", true);
  hero.SkeletonAnimation = skeleton.ref<platform::SkeletonAnimation>();
  n.add<game::HeroFigureFooting>().floorTopAbove = kFloorTopAboveCentre;

  // The reach, ahead of the hero towards the other tower (local +x; the enemy's hero is
  // turned half about the vertical axis, so its reach mirrors with it).
  const Vec2 size{(tu::kReachBehind + tu::kReachAhead) / scale, (tu::kReachAbove + tu::kReachBelow) / scale};
  const Vec2 centre{(tu::kReachAhead - tu::kReachBehind) * 0.5f / scale,
                    (tu::kReachAbove - tu::kReachBelow) * 0.5f / scale};
  auto& reach = root.add<platform::BoxCollider>(size, true);
  reach.setOffset(centre);
  reach.setFilter(game::contact::kHeroReachFilter);

  platform::Node& muzzle = root.world().createNode("FirePoint", &root);
  muzzle.setLocalPosition({0.3f / scale, -0.3f / scale, 0});
  hero.firePoint = muzzle.ref();
}

platform::Template heroBall(const char* name, const std::string& image, platform::Color color) {
  return {name, [image, color](platform::Node& root) {
            boxparts::part(root, "Shot", {0, 0, -0.02f}, image, {3 * tu::kHeroBallRadius, 2 * tu::kHeroBallRadius}, color, 8);
            boxparts::effect(root, "Trail", {0, 0, 0.01f}, boxparts::Fx::Trail, color).settings.playOnAwake = true;
            // No body: the hero's tween carries it, and it passes through what it touches.
            root.add<platform::CircleCollider>(tu::kHeroBallRadius, true).setFilter(game::contact::kHeroShotFilter);
          }};
}

}  // namespace

platform::Template archerBallTemplate() { return heroBall("ArcherBall", "projectile/arrow", palette::kPlayerLight); }

platform::Template wizardBallTemplate() { return heroBall("WizardBall", "projectile/plasma", palette::kEnemyLight); }

platform::Template archerTemplate() {
  return {"CyberArcher", [](platform::Node& root) {
            auto& archer = root.add<game::CyberArcher>();
            archer.fireRate = tu::kArcherFireRate;
            archer.projectileTemplate = archerBallTemplate();
            archer.fireSource = unitparts::sound(root, "FireSound", "arrow");
            figure(root, archer, "hero/archer", palette::kPlayerLight, tu::kArcherScale);
          }};
}

platform::Template wizardTemplate() {
  return {"PlasmaWizard", [](platform::Node& root) {
            auto& wizard = root.add<game::PlasmaWizard>();
            wizard.fireRate = tu::kWizardFireRate;
            wizard.projectileTemplate = wizardBallTemplate();
            wizard.fireSource = unitparts::sound(root, "FireSound", "spell");
            figure(root, wizard, "hero/wizard", palette::kEnemyLight, tu::kWizardScale);
          }};
}

}  // namespace scenes

/*
 * Assembles a ground unit from parts hung under one root node. setUpRoot scales the root, so
 * positions and sizes given for the parts count in local units. The helpers that add a part return
 * it, so that a template can wire it into the unit's script.
 */
#include "scenes/unit_parts.h"

#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/ui_slider.h"
#include "scenes/box_parts.h"
#include "scenes/contact_layers.h"
#include "scenes/feedback_content.h"
#include "scenes/health_bar_part.h"
#include "scenes/palette.h"
#include "scenes/tuning/units.h"

namespace scenes::unitparts {

namespace tu = tuning::units;
using platform::Vec2;
using platform::Vec3;

platform::Color hullColor(bool isEnemy) { return boxparts::sideColor(isEnemy); }
platform::Color shotColor(bool isEnemy) { return boxparts::sideLight(isEnemy); }

void setUpRoot(platform::Node& root, Vec2 size, Vec2 center) {
  root.setLocalScale(Vec3(tu::kUnitScale));
  auto& area = root.add<platform::BoxCollider>(size, true);
  area.setOffset(center);
  area.setFilter(game::contact::kUnitFilter);
}

platform::Node& wheel(platform::Node& parent, const std::string& name, Vec2 at, float radius) {
  // The sprite is sized by its diameter: a radius of 0.2 gives 0.4 by 0.4.
  return boxparts::part(parent, name, {at.x, at.y, -0.02f}, "unit/wheel", {2 * radius, 2 * radius}, platform::kWhite, 6);
}

platform::Ref<platform::UiSlider> healthBar(platform::Node& root, Vec2 at, float width, float maxHealth) {
  // Ten bar units per local unit of width, with a fixed height: a width of 1.6 gives a bar of 16
  // by 12.
  return floatingHealthBar(root, {at.x, at.y, -0.1f}, {width * 10, 12}, maxHealth);
}

platform::Ref<platform::SoundSource> sound(platform::Node& root, const std::string& name, std::string_view clip,
                                           bool loop) {
  platform::Node& n = root.world().createNode(name, &root);
  auto& source = n.add<platform::SoundSource>();
  source.clip = soundClip(clip);
  source.loop = loop;
  return source.ref<platform::SoundSource>();
}

}  // namespace scenes::unitparts

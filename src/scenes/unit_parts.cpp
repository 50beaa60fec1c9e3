#include "scenes/unit_parts.h"

#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_slider.h"
#include "scenes/box_parts.h"
#include "scenes/feedback_content.h"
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
}

platform::Node& wheel(platform::Node& parent, const std::string& name, Vec2 at, float radius) {
  return boxparts::part(parent, name, {at.x, at.y, -0.02f}, "unit/wheel", {2 * radius, 2 * radius}, platform::kWhite, 6);
}

platform::Ref<platform::UiSlider> healthBar(platform::Node& root, Vec2 at, float width, float maxHealth) {
  platform::World& world = root.world();
  // One reference pixel is a tenth of a local unit.
  platform::Node& canvasNode = world.createNode("HealthCanvas", &root);
  canvasNode.setLocalPosition({at.x, at.y, -0.1f});
  canvasNode.setLocalScale(Vec3(0.1f));
  auto& canvas = canvasNode.add<platform::Canvas>();
  canvas.worldSpace = true;
  const Vec2 barSize{width * 10, 12};
  canvas.referenceSize = barSize + Vec2{8, 8};
  canvas.sortingOrder = 10;

  platform::Node& back = world.createNode("HealthBack", &canvasNode);
  back.add<platform::UiRect>().setSize(barSize + Vec2{6, 6});
  auto& backImage = back.add<platform::UiImage>();
  backImage.setSprite("ui/slider-fill");
  backImage.setColor(palette::kOutline);
  backImage.setRaycastTarget(false);

  platform::Node& barNode = world.createNode("HealthBar", &canvasNode);
  barNode.add<platform::UiRect>().setSize(barSize);
  auto& slider = barNode.add<platform::UiSlider>();
  platform::Node& fillNode = world.createNode("Fill", &barNode);
  fillNode.add<platform::UiRect>().setSize(barSize);
  auto& fill = fillNode.add<platform::UiImage>();
  fill.setSprite("ui/slider-fill");
  fill.setColor(palette::kHealthGood);
  fill.setRaycastTarget(false);
  fill.setFillMethod(platform::FillMethod::Horizontal);
  fill.setFillOrigin(platform::FillOrigin::Left);
  slider.setFillImage(&fill);
  slider.setMinValue(0);
  slider.setMaxValue(maxHealth);
  slider.setValue(maxHealth);
  return barNode.getRef<platform::UiSlider>();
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

/*
 * Builds a slider from nested UI nodes: a canvas holding an outline and, over it, a bar whose fill
 * image the slider drives. The nodes hang from the parent and so move with it, and the caller
 * keeps only a reference to the slider, through which the shown health can be changed.
 */
#include "scenes/health_bar_part.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_slider.h"
#include "scenes/palette.h"

namespace scenes {

using platform::Vec2;

platform::Ref<platform::UiSlider> floatingHealthBar(platform::Node& parent, platform::Vec3 at, Vec2 barSize,
                                                    float maxHealth) {
  platform::World& world = parent.world();
  platform::Node& canvasNode = world.createNode("HealthCanvas", &parent);
  canvasNode.setLocalPosition(at);
  canvasNode.setLocalScale({0.1f, 0.1f, 0.1f});
  auto& canvas = canvasNode.add<platform::Canvas>();
  canvas.worldSpace = true;
  // The margins nest: a 70 by 8 bar gets a 76 by 14 back, a rim of 3 on each side, inside a 78 by
  // 16 canvas.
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
  // The range is set before the value, so that the full value already lies within it.
  slider.setMinValue(0);
  slider.setMaxValue(maxHealth);
  slider.setValue(maxHealth);
  return barNode.getRef<platform::UiSlider>();
}

}  // namespace scenes

/*
 * Builds the pop-up that shows a damage number in the world: a root with the script, a scaled
 * world-space canvas under it, and one text on that canvas. The script holds a reference to the
 * text, which starts as "0".
 */
#include "feedback/damage_popup.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/feedback_content.h"
#include "scenes/palette.h"
#include "scenes/tuning/feedback.h"

namespace scenes {

namespace {
// One reference pixel of the pop-up's canvas in world units.
constexpr float kPixel = 0.01f;
}  // namespace

platform::Template damagePopupTemplate() {
  return {"DamagePopup", [](platform::Node& root) {
            platform::World& world = root.world();
            auto& popup = root.add<game::DamagePopup>();

            platform::Node& canvasNode = world.createNode("Canvas", &root);
            // Depth and scale are set on the canvas and not on the root, so the root keeps plain
            // world units for whoever places it.
            canvasNode.setLocalPosition({0, 0, tuning::feedback::kPopupDepth});
            canvasNode.setLocalScale({kPixel, kPixel, kPixel});
            auto& canvas = canvasNode.add<platform::Canvas>();
            canvas.worldSpace = true;
            // 240 by 100 reference pixels at 0.01 make 2.4 by 1 world units; the text rectangle
            // below repeats this size.
            canvas.referenceSize = {240, 100};
            canvas.sortingOrder = 50;  // above the floors and projectiles

            platform::Node& textNode = world.createNode("DamageText", &canvasNode);
            auto& rect = textNode.add<platform::UiRect>();
            rect.setSize({240, 100});
            auto& text = textNode.add<platform::UiText>();
            // The division cancels the canvas scale: a text size of 0.5 world units would become
            // font size 50.
            text.setFontSize(tuning::feedback::kPopupTextSize / kPixel);
            text.setColor(palette::kDamage);
            text.setBold(true);
            text.setOutline(true);
            text.setText("0");
            popup.damageText = textNode.getRef<platform::UiText>();
          }};
}

}  // namespace scenes

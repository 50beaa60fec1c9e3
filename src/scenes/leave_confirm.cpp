#include "scenes/leave_confirm.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/palette.h"
#include "scenes/ui_parts.h"

namespace scenes {

namespace {
// The menu's frame, opaque: the question takes the menu's place, nothing of it showing through.
const platform::Vec2 kFrameSize{860, 860};
constexpr float kButtonX = 200;
const platform::Vec2 kButtonSize{340, 144};  // 48 dp tall
}  // namespace

LeaveConfirm addLeaveConfirm(platform::World& world, platform::Node& menu, float centreY) {
  platform::Node& root = ui::fullNode(world, menu, "LeaveConfirm");
  // Takes every tap, so the menu's buttons under it are not pressed by mistake.
  auto& dim = root.add<platform::UiImage>();
  dim.setSprite("ui/overlay");
  dim.setColor(palette::kOutline.withAlpha(0.5f));
  ui::image(world, root, "Frame", "ui/panel", palette::kPanel.withAlpha(1.0f), {0, centreY}, kFrameSize);
  ui::text(world, root, "Question", "Leave this match?", 80, {0, centreY + 170}, {800, 120});
  ui::text(world, root, "WhatItCosts", "The match ends and pays no coins", 36, {0, centreY + 60}, {820, 60});
  LeaveConfirm out;
  // NO where the eye lands first and in the side's colour; YES grey, as HOME was.
  out.no = ui::button(world, root, "LeaveNoBtn", "NO", palette::kPlayer, {-kButtonX, centreY - 110}, kButtonSize)
               .node()
               .getRef<platform::UiButton>();
  out.yes = ui::button(world, root, "LeaveYesBtn", "YES", palette::kMetalDark, {kButtonX, centreY - 110}, kButtonSize)
                .node()
                .getRef<platform::UiButton>();
  root.setActive(false);
  out.root = root.ref();
  return out;
}

}  // namespace scenes

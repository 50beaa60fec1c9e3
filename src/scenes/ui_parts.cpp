#include "scenes/ui_parts.h"

#include <algorithm>

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/palette.h"

namespace scenes::ui {

platform::Node& rectNode(platform::World& world, platform::Node& parent, const std::string& name, platform::Vec2 position,
                         platform::Vec2 size) {
  platform::Node& n = world.createNode(name, &parent);
  auto& rect = n.add<platform::UiRect>();
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(position);
  return n;
}

platform::Node& fullNode(platform::World& world, platform::Node& parent, const std::string& name) {
  platform::Node& n = world.createNode(name, &parent);
  auto& rect = n.add<platform::UiRect>();
  // The anchors span the parent from corner to corner, and a size delta of zero adds nothing to
  // that, so the node keeps the parent's size when it changes.
  rect.setAnchors({0, 0}, {1, 1});
  rect.setSizeDelta({0, 0});
  rect.setAnchoredPosition({0, 0});
  return n;
}

platform::UiImage& image(platform::World& world, platform::Node& parent, const std::string& name,
                         const std::string& sprite, platform::Color color, platform::Vec2 position, platform::Vec2 size) {
  platform::Node& n = rectNode(world, parent, name, position, size);
  auto& img = n.add<platform::UiImage>();
  img.setSprite(sprite);
  img.setColor(color);
  return img;
}

platform::UiText& text(platform::World& world, platform::Node& parent, const std::string& name, const std::string& value,
                       float fontSize, platform::Vec2 position, platform::Vec2 size) {
  platform::Node& n = rectNode(world, parent, name, position, size);
  auto& t = n.add<platform::UiText>();
  t.setText(value);
  t.setFontSize(fontSize);
  t.setColor(palette::kText);
  t.setBold(true);
  t.setOutline(true);
  return t;
}

namespace {

// A caption sized by the button's height alone runs edge to edge on a long word ("UPGRADE").
// Bold capitals of the game's font advance about 0.73 em, so a caption of n letters is held to
// about 85 % of the button's width; short captions keep the height's size.
float captionFontSize(const std::string& caption, platform::Vec2 size) {
  constexpr float kAdvancePerEm = 0.73f;
  constexpr float kWidthShare = 0.85f;
  // For the default button, 144 high, this gives about 60.5.
  const float byHeight = size.y * 0.42f;
  // The settings toggle passes an empty caption, which would make the divisor below zero.
  if (caption.empty()) return byHeight;
  // For "UPGRADE" on a button 360 wide: 360 x 0.85 / (0.73 x 7) = about 59.9, just under the 60.5
  // from the height, so the width decides. With four letters it is about 104.8 and the height
  // decides. The size counts bytes, so a letter stored in several bytes makes the text smaller.
  const float byWidth = size.x * kWidthShare / (kAdvancePerEm * static_cast<float>(caption.size()));
  return std::min(byHeight, byWidth);
}

}  // namespace

platform::UiButton& button(platform::World& world, platform::Node& parent, const std::string& name,
                           const std::string& caption, platform::Color color, platform::Vec2 position,
                           platform::Vec2 size) {
  platform::UiImage& img = image(world, parent, name, "ui/button", color, position, size);
  // The button component shares the image's node, so children added to the button's node lie on
  // its picture.
  auto& b = img.node().add<platform::UiButton>();
  platform::Node& label = fullNode(world, img.node(), "Label");
  auto& t = label.add<platform::UiText>();
  t.setText(caption);
  t.setFontSize(captionFontSize(caption, size));
  t.setColor(palette::kText);
  t.setBold(true);
  t.setOutline(true);
  return b;
}

platform::UiButton& settingsToggle(platform::World& world, platform::Node& parent, const std::string& name,
                                   const std::string& icon, const std::string& caption, platform::Vec2 position,
                                   platform::NodeRef& offMark) {
  platform::UiButton& b = button(world, parent, name, "", palette::kPanelLight, position, {150, 150});
  image(world, b.node(), "Icon", icon, palette::kText, {0, 0}, {100, 100}).setRaycastTarget(false);
  platform::UiImage& off = image(world, b.node(), "Off", "ui/off-slash", palette::kHealthLow, {0, 0}, {130, 130});
  off.setRaycastTarget(false);
  off.node().setActive(false);
  offMark = off.node().ref();
  // The word under the icon belongs to the toggle: a child of its button, it catches taps for
  // it, so a player who reads "Music" may tap the word as well as the icon.
  const float lines = static_cast<float>(1 + std::count(caption.begin(), caption.end(), '\n'));
  const float height = lines * kToggleCaptionLine;
  platform::UiText& word = text(world, b.node(), "Caption", caption, kToggleCaptionSize,
                                {0, -75 - kToggleCaptionGap - height / 2}, {kToggleCaptionWidth, height});
  word.setRaycastTarget(true);
  return b;
}

}  // namespace scenes::ui

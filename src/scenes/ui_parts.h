// Small builders for the interface elements that the match and home scenes are made of:
// a node with a layout rectangle, and the same with an image, a text or a button. Sizes
// and positions in reference pixels, anchored at the parent's centre unless said otherwise.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <string>

namespace platform {
class Node;
class World;
class UiButton;
class UiImage;
class UiText;
}  // namespace platform

namespace scenes::ui {

platform::Node& rectNode(platform::World& world, platform::Node& parent, const std::string& name, platform::Vec2 position,
                         platform::Vec2 size);
// Stretches over the whole parent rectangle.
platform::Node& fullNode(platform::World& world, platform::Node& parent, const std::string& name);

platform::UiImage& image(platform::World& world, platform::Node& parent, const std::string& name,
                         const std::string& sprite, platform::Color color, platform::Vec2 position, platform::Vec2 size);
platform::UiText& text(platform::World& world, platform::Node& parent, const std::string& name, const std::string& value,
                       float fontSize, platform::Vec2 position, platform::Vec2 size);
// A button with its image ("ui/button" tinted `color`) and a caption child named "Label".
// Buttons are at least 144 reference pixels (48 dp on a phone) in both directions as drawn.
platform::UiButton& button(platform::World& world, platform::Node& parent, const std::string& name,
                           const std::string& caption, platform::Color color, platform::Vec2 position,
                           platform::Vec2 size = {360, 144});

// A settings toggle: a square button of 150 with its icon, an "off" mark (a red slash, shown
// while the setting is off), which `offMark` receives, and below it `caption` (lines split at
// '\n'), the word that says what the toggle sets, in a rectangle "Caption" of
// kToggleCaptionWidth by kToggleCaptionLine a line, kToggleCaptionGap under the button.
// 36 reference pixels are 12 sp on the reference phone (3 pixels a dp), the least a label is
// read at.
inline constexpr float kToggleCaptionSize = 36;
inline constexpr float kToggleCaptionLine = 46;
inline constexpr float kToggleCaptionWidth = 170;
inline constexpr float kToggleCaptionGap = 4;
platform::UiButton& settingsToggle(platform::World& world, platform::Node& parent, const std::string& name,
                                   const std::string& icon, const std::string& caption, platform::Vec2 position,
                                   platform::NodeRef& offMark);

}  // namespace scenes::ui

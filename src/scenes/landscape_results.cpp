#include "scenes/landscape_results.h"

#include "platform/core/node.h"
#include "platform/ui/orientation_anchors.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/battle_layout.h"
#include "scenes/result_stats.h"
#include "scenes/unlock_panel.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace scenes {

namespace {

using platform::Vec2;

// The dialog: a frame 1100 wide and 1045 tall, on the win screen left of the middle with the
// panel of new cards beside it, on the loss screen in the middle.
constexpr float kFrameWidth = 1100;
constexpr float kFrameHeight = 1045;
constexpr float kFrameY = -7;
constexpr float kWinDialogX = -400;
constexpr float kPanelGap = 40;
// Each side's column: its middle and width (portrait: 220 and 420).
constexpr float kPortraitColumnX = 220, kPortraitColumnWidth = 420;
constexpr float kColumnX = 270, kColumnWidth = 500;
// The rows from the top; the damage rows kRowGap apart from kFirstRowY.
constexpr float kTitleY = 450, kReasonY = 368, kCoinsY = 318, kHealthY = 250, kFloorsY = 205, kDamageY = 158;
constexpr float kFirstRowY = 112, kRowGap = 44;
// The rows of one figure a side (built health, turns lost to the timer) under the card rows:
// the figure's name in the middle, each side's value at the dialog's outer edge.
constexpr float kBuiltY = -112, kTimedOutY = -156, kFigureValueX = 450;
const Vec2 kFigureCaptionSize{600, 44}, kFigureValueSize{160, 44};
constexpr float kCaptionY = -205, kGraphY = -292, kButtonsY = -450;
constexpr float kButtonSpread = 1.25f;  // the buttons' distance from the middle grows with the dialog
// 12 sp and more at 3 reference pixels a dp.
constexpr float kRowFontSize = 36, kFloorsFontSize = 36, kDamageFontSize = 38, kHealthFontSize = 44;
constexpr float kCaptionFontSize = 36;
constexpr float kRowIconSize = 40;

void place(platform::Node& node, Vec2 at, std::optional<Vec2> size = {}, std::optional<float> fontSize = {}) {
  auto* rect = node.get<platform::UiRect>();
  if (!rect) return;
  auto* anchors = node.get<platform::OrientationAnchors>();
  if (!anchors) anchors = &node.add<platform::OrientationAnchors>();
  anchors->landscapeFrom = layout::kLandscapeFrom;
  anchors->portrait = {rect->anchorMin(), rect->anchorMax(), rect->anchoredPosition()};
  if (size) anchors->portrait.sizeDelta = rect->sizeDelta();
  if (auto* text = node.get<platform::UiText>(); text && fontSize) anchors->portrait.fontSize = text->fontSize();
  anchors->landscape = {rect->anchorMin(), rect->anchorMax(), at, size, fontSize};
}

// A point of a side's column on the portrait dialog, on the landscape one: the columns move
// apart and widen.
float columnX(float x, float dialogX) {
  const float side = x < 0 ? -1.0f : 1.0f;
  return dialogX + side * kColumnX + (x - side * kPortraitColumnX) * (kColumnWidth / kPortraitColumnWidth);
}

}  // namespace

void arrangeMenuInLandscape(platform::Node& menu) {
  // The whole menu as one block, over the towers and a little lower (it no longer has to
  // clear the banner above it).
  const Vec2 shift{layout::kLandscapeWorldX, -40};
  for (platform::Node* child : menu.children())
    if (auto* rect = child->get<platform::UiRect>()) place(*child, rect->anchoredPosition() + shift);
}

void arrangeResultInLandscape(platform::Node& screen, platform::Node* unlockPanel) {
  const float x0 = unlockPanel ? kWinDialogX : 0;
  int row[2] = {0, 0}, icon[2] = {0, 0};
  for (platform::Node* child : screen.children()) {
    auto* rect = child->get<platform::UiRect>();
    if (!rect || child == unlockPanel) continue;
    const std::string_view name = child->name();
    const Vec2 p = rect->anchoredPosition();
    const int side = name.starts_with("Enemy") ? 1 : 0;
    const auto ends = [&](std::string_view tail) { return name.ends_with(tail); };
    if (name == "Frame") {
      place(*child, {x0, kFrameY}, Vec2{kFrameWidth, kFrameHeight});
    } else if (name == "Title") {
      place(*child, {x0, kTitleY});
    } else if (name == "EndReason") {
      place(*child, {x0, kReasonY}, Vec2{kFrameWidth - 100, 46}, kRowFontSize);
    } else if (name == "BuiltCaption" || name == "TimedOutCaption") {
      place(*child, {x0, name == "BuiltCaption" ? kBuiltY : kTimedOutY}, kFigureCaptionSize, kRowFontSize);
    } else if (ends("Built") || ends("TimedOut")) {
      const float sign = side == 0 ? -1.0f : 1.0f;
      place(*child, {x0 + sign * kFigureValueX, ends("Built") ? kBuiltY : kTimedOutY}, kFigureValueSize, kRowFontSize);
    } else if (name == "Coin" || name == "CoinGain" || name == "CoinsWon") {
      place(*child, {x0 + p.x, kCoinsY});
    } else if (ends("Health") && name != "HealthCaption") {
      place(*child, {columnX(p.x, x0), kHealthY}, Vec2{kColumnWidth, 56}, kHealthFontSize);
    } else if (ends("Floors")) {
      place(*child, {columnX(p.x, x0), kFloorsY}, Vec2{kColumnWidth, 46}, kFloorsFontSize);
    } else if (ends("Damage") && !ends("CardDamage")) {
      place(*child, {columnX(p.x, x0), kDamageY}, Vec2{kColumnWidth, 50}, kDamageFontSize);
    } else if (ends("CardIcon")) {
      const float y = kFirstRowY - kRowGap * static_cast<float>(icon[side]++);
      place(*child, {columnX(p.x, x0) + (kRowIconSize - rect->sizeDelta().x) * 0.5f, y}, Vec2{kRowIconSize, kRowIconSize});
    } else if (ends("CardDamage")) {
      const float y = kFirstRowY - kRowGap * static_cast<float>(row[side]++);
      // The text starts right of its icon, which grew; it ends at the column's edge.
      const float sign = side == 0 ? -1.0f : 1.0f;
      const float right = x0 + sign * kColumnX + kColumnWidth * 0.5f;
      const float left = x0 + sign * kColumnX - kColumnWidth * 0.5f + kRowIconSize + 16;
      place(*child, {(left + right) * 0.5f, y}, Vec2{right - left, kRowGap}, kRowFontSize);
    } else if (name == "HealthCaption") {
      place(*child, {x0, kCaptionY}, Vec2{kFrameWidth - 100, 50}, kCaptionFontSize);
    } else if (name == "HealthGraph") {
      place(*child, {x0, kGraphY});
    } else if (child->get<platform::UiRect>() && std::abs(p.y - kStatsButtonsY) < 1) {
      place(*child, {x0 + p.x * kButtonSpread, kButtonsY});
    }
  }
  if (unlockPanel)
    place(*unlockPanel, {kWinDialogX + kFrameWidth * 0.5f + kPanelGap + kUnlockPanelSize.x * 0.5f, kFrameY});
}

}  // namespace scenes

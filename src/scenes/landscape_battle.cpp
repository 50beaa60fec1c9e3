#include "scenes/landscape_battle.h"

#include "platform/core/node.h"
#include "platform/ui/orientation_anchors.h"
#include "platform/ui/ui_rect.h"
#include "scenes/battle_layout.h"
#include "scenes/screen_edges.h"

#include <string>

namespace scenes {

namespace {
using platform::Vec2;
const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
// Texts of 12 sp and more at 3 reference pixels a dp.
constexpr float kHintFontSize = 38;
const Vec2 kBoardHintSize{1000, 116};
const Vec2 kArrowHintSize{640, 100};
}  // namespace

void arrangeBattleHudInLandscape(platform::Node& canvas) {
  using namespace layout;
  placeInLandscape(canvas, {
      {"PauseBtn", kTopLeft, {92, -92}},
      {"LevelSet", kTopLeft, {390, -92}},
      {"CombinedHealthBar", kTop, {kLandscapeWorldX, -215}},
      {"TurnBanner", kTopRight, {kLandscapeColumnX, kLandscapeBannerY}, kLandscapeBannerSize},
      {"TimerText", kTopRight, {kLandscapeColumnX, kLandscapeTimerY}},
  });
  // The board's hints stand between the timer and the board, pointing down at it.
  for (const char* hint : {"FirstMatchHints/BoardHint1", "FirstMatchHints/BoardHint2", "FirstMatchHints/BoardHint3"}) {
    placeInLandscape(canvas, {{hint, kTopRight, {kLandscapeColumnX, kLandscapeBoardHintY}, kBoardHintSize}});
    placeInLandscape(canvas, {{std::string(hint) + "/Words", {0.5f, 0.5f}, {0, 4}, kBoardHintSize - Vec2{30, 12}, kHintFontSize},
                              {std::string(hint) + "/Pointer", {0.5f, 0.5f}, {0, -kBoardHintSize.y * 0.5f - 20}}});
  }
  // The arrow's hint keeps its place above the dial (besideInLandscape moved them together).
  placeInLandscape(canvas, {{"FirstMatchHints/ArrowHint/Words", {0.5f, 0.5f}, {0, 0}, kArrowHintSize - Vec2{30, 12},
                             kHintFontSize}});
  if (platform::Node* hint = canvas.findChild("FirstMatchHints/ArrowHint"))
    if (auto* anchors = hint->get<platform::OrientationAnchors>()) {
      anchors->portrait.sizeDelta = hint->get<platform::UiRect>()->sizeDelta();
      anchors->landscape.sizeDelta = kArrowHintSize;
    }
}

}  // namespace scenes

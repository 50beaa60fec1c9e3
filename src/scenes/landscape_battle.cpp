#include "scenes/landscape_battle.h"

#include "platform/core/node.h"
#include "platform/ui/ui_rect.h"
#include "scenes/battle_layout.h"
#include "scenes/screen_edges.h"

namespace scenes {

namespace {
using platform::Vec2;
using landscape_anchor::kTop;
using landscape_anchor::kTopLeft;
using landscape_anchor::kTopRight;
// As wide as the board below it.
const Vec2 kHintStripSize{1000, 130};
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
  // The hints' strip stands between the timer and the board, beside the towers: it covers
  // none of them, and the player reads it where the cards are.
  placeInLandscape(canvas, {{"Hints/HintStrip", kTopRight, {kLandscapeColumnX, kLandscapeBoardHintY}, kHintStripSize}});
}

}  // namespace scenes

/*
 * Lays out one result dialog's statistics as blank value texts, hidden card icons and an empty
 * graph area, and gives refs to them to a view on a separate node. Captions get their words here,
 * while the figures wait for the view to write them. The view's per-side arrays use 0 for the
 * player, on the left, and 1 for the enemy, on the right; its card names and pictures are indexed
 * by card id. Rows stand at fixed heights, so moving one means checking its neighbours.
 */
#include "scenes/result_stats.h"

#include "match/result_stats_view.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/alignment.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/art/card_pictures.h"
#include "scenes/palette.h"
#include "scenes/ui_parts.h"

#include <string>

namespace scenes {

namespace {

constexpr float kReasonY = 594;  // under the title, over the coins
constexpr float kReasonSize = 36;  // 12 sp
// With a width of 420 the columns span -430 to -10 and 10 to 430, which leaves 20 between them and
// 20 to either side of the 900 wide dialog frame.
constexpr float kColumnX = 220;  // the player's column at -x, the enemy's at +x
constexpr float kColumnWidth = 420;
constexpr float kHealthY = 462;
constexpr float kFloorsY = 424;
// The rows of one figure a side: its name in the middle, each side's value at its outer edge.
constexpr float kBuiltY = 392;
constexpr float kTimedOutY = 360;
constexpr float kFigureRowHeight = 34;
// The centre of a value's box: 340 plus half of 180 reaches 430, the column's outer edge, and the
// inner edge at 250 stays 10 clear of the 480 wide caption, which ends at 240.
constexpr float kFigureX = 340;
constexpr float kFigureWidth = 180;
constexpr float kGraphCaptionY = 330;
constexpr float kGraphY = 258;
const platform::Vec2 kGraphSize{800, 90};
constexpr float kDamageTotalY = 172;
constexpr float kFirstRowY = 134;
constexpr float kRowGap = 36;
// The rows stand at 134, 98, 62, 26 and -10. The last, 36 high, ends at -28, where the 144 high
// buttons centred on kStatsButtonsY begin, so a sixth would run into them.
constexpr int kRows = 5;
constexpr float kIconSize = 32;

// What a row calls each card, by card id.
const char* const kCardNames[] = {"Other",      "Mortar",     "Missile",      "Laser",  "Twin laser",
                                  "Gear",       "Flame",      "Robot",        "Tesla coil", "Laser tank",
                                  "Attack drone", "Bomber",   "Shock wave",   "Heal drone"};

// Makes the text empty and returns it, so a fixed caption can chain setText, while a value that
// changes later is kept as a ref in the view.
platform::UiText& label(platform::World& world, platform::Node& parent, const std::string& name, float fontSize,
                        platform::Vec2 at, platform::Vec2 size, platform::Color color,
                        platform::Alignment alignment = platform::Alignment::MiddleCenter) {
  platform::UiText& t = ui::text(world, parent, name, "", fontSize, at, size);
  t.setColor(color);
  t.setAlignment(alignment);
  t.setRaycastTarget(false);
  return t;
}

}  // namespace

game::ResultStatsView& addResultStats(platform::World& world, platform::Node& canvas, platform::Node& screen,
                                      bool forWin, bool withCoins) {
  platform::Node& holder = world.createNode(forWin ? "WinStats" : "LossStats", &canvas);
  auto& view = holder.add<game::ResultStatsView>();
  view.forWin = forWin;
  // Same side order as the loop below and as the view's LineColors, so a side's figures match its
  // line in the graph.
  const platform::Color sideColor[2] = {palette::kPlayerLight, palette::kEnemyLight};

  view.Reason = label(world, screen, "EndReason", kReasonSize, {0, kReasonY}, {840, 46}, palette::kText).node()
                    .getRef<platform::UiText>();
  label(world, screen, "BuiltCaption", 26, {0, kBuiltY}, {480, kFigureRowHeight}, palette::kText)
      .setText("Health added by building");
  label(world, screen, "TimedOutCaption", 26, {0, kTimedOutY}, {480, kFigureRowHeight}, palette::kText)
      .setText("Turns lost to the timer");
  // These are the spots of the win screen's own coin row, so a screen must have only one of the
  // two. Without coins, view.Coins is left unset.
  if (withCoins) {
    ui::image(world, screen, "Coin", "ui/coin", palette::kGold, {-90, kStatsCoinsY}, {80, 80});
    view.Coins = label(world, screen, "CoinsWon", 72, {60, kStatsCoinsY}, {260, 100}, palette::kText).node()
                     .getRef<platform::UiText>();
  }
  for (int side = 0; side < 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    const float x = side == 0 ? -kColumnX : kColumnX;
    const std::string prefix = side == 0 ? "Player" : "Enemy";
    view.Health[s] = label(world, screen, prefix + "Health", 40, {x, kHealthY}, {kColumnWidth, 56}, sideColor[side])
                         .node().getRef<platform::UiText>();
    view.Floors[s] = label(world, screen, prefix + "Floors", 26, {x, kFloorsY}, {kColumnWidth, 40}, palette::kText)
                         .node().getRef<platform::UiText>();
    // Each value hugs its side's outer edge, clear of the caption in the middle.
    const float figureX = side == 0 ? -kFigureX : kFigureX;
    const auto figureAlign = side == 0 ? platform::Alignment::MiddleLeft : platform::Alignment::MiddleRight;
    view.Built[s] = label(world, screen, prefix + "Built", 28, {figureX, kBuiltY}, {kFigureWidth, kFigureRowHeight},
                          sideColor[side], figureAlign)
                        .node().getRef<platform::UiText>();
    view.TimedOut[s] = label(world, screen, prefix + "TimedOut", 28, {figureX, kTimedOutY},
                             {kFigureWidth, kFigureRowHeight}, sideColor[side], figureAlign)
                           .node().getRef<platform::UiText>();
    view.DamageTotal[s] =
        label(world, screen, prefix + "Damage", 30, {x, kDamageTotalY}, {kColumnWidth, 42}, sideColor[side])
            .node().getRef<platform::UiText>();
    for (int row = 0; row < kRows; ++row) {
      const float y = kFirstRowY - kRowGap * static_cast<float>(row);
      // For the player left is -430: the icon covers -424 to -392, and the text runs from -382 to
      // the column's inner edge at -10, 372 wide.
      const float left = x - kColumnWidth * 0.5f;
      platform::UiImage& icon =
          ui::image(world, screen, prefix + "CardIcon", "", palette::kText, {left + kIconSize * 0.5f + 6, y},
                    {kIconSize, kIconSize});
      icon.setRaycastTarget(false);
      icon.setPreserveAspect(true);
      // It has no picture yet; hidden, it leaves the row blank along with its empty text.
      icon.node().setActive(false);
      view.DamageIcons[s].push_back(icon.node().getRef<platform::UiImage>());
      const float textLeft = left + kIconSize + 16;
      const float textWidth = x + kColumnWidth * 0.5f - textLeft;
      // Pushed in the same pass as the icon, so one index finds both halves of a row.
      view.DamageRows[s].push_back(label(world, screen, prefix + "CardDamage", 25, {textLeft + textWidth * 0.5f, y},
                                         {textWidth, kRowGap}, palette::kText, platform::Alignment::MiddleLeft)
                                       .node().getRef<platform::UiText>());
    }
  }

  label(world, screen, "HealthCaption", 24, {0, kGraphCaptionY}, {kGraphSize.x, 34}, palette::kMetal)
      .setText("Health over the match: yours solid, the enemy's dashed");
  // The backing is 24 larger each way than the plot, a margin of 12 on every side for lines that
  // run along its edge.
  platform::UiImage& back = ui::image(world, screen, "HealthGraph", "ui/overlay", palette::kOutline.withAlpha(0.55f),
                                      {0, kGraphY}, kGraphSize + platform::Vec2{24, 24});
  back.setRaycastTarget(false);
  // A child of the backing, so its position is relative to it and the two move together.
  platform::Node& graph = ui::rectNode(world, back.node(), "Lines", {0, 0}, kGraphSize);
  view.Graph = graph.getRef<platform::UiRect>();
  view.LineSprite = "ui/overlay";
  view.LineWidth = 6;
  view.LineColors = {palette::kPlayerLight, palette::kEnemyLight};

  for (const char* name : kCardNames) view.CardNames.emplace_back(name);
  // One slot for each name, so both lists take the same card id; a card without a picture keeps an
  // empty string.
  view.CardIcons.assign(view.CardNames.size(), std::string());
  // Ids outside the name list are skipped, and if two pictures share an id the later one wins.
  for (const auto& picture : art::cardPictures())
    if (picture.cardId >= 0 && static_cast<std::size_t>(picture.cardId) < view.CardIcons.size())
      view.CardIcons[static_cast<std::size_t>(picture.cardId)] = std::string(picture.picture);
  return view;
}

}  // namespace scenes

#include "match/result_stats_view.h"

#include "match/health_amount.h"
#include "match/match_seats.h"
#include "match/match_end_reason.h"
#include "match/match_stats.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

void setText(const platform::Ref<platform::UiText>& ref, const std::string& value) {
  if (auto* t = ref.get()) t->setText(value);
}

}  // namespace

// Two players on one screen are named by their sides; a screen of one side says "your".
const char* ResultStatsView::towerOwner(int column) {
  if (MatchSeats::ViewSeat == Seat::Shared && MatchSeats::RightByTaps) return column == 0 ? "Left" : "Right";
  return column == 0 ? "Your" : "Enemy";
}

const char* ResultStatsView::destroyer(int column) {
  if (MatchSeats::ViewSeat == Seat::Shared && MatchSeats::RightByTaps) return column == 0 ? "Left" : "Right";
  return column == 0 ? "You" : "Enemy";
}

void ResultStatsView::onCreate() {
  const auto me = ref<ResultStatsView>();
  finished_ = MatchStatsRecorder::Finished.subscribe([me](const MatchStatistics& stats) {
    // The screen that opens is this seat's win or loss (the right side's seat sees the
    // left side's win as its loss).
    if (auto* view = me.get(); view && MatchSeats::viewerWon(stats.playerWon) == view->forWin) view->Show(stats);
  });
}

std::string ResultStatsView::cardName(int id) const {
  if (id >= 0 && static_cast<std::size_t>(id) < CardNames.size() && !CardNames[static_cast<std::size_t>(id)].empty())
    return CardNames[static_cast<std::size_t>(id)];
  return fmt::format("Card {}", id);
}

void ResultStatsView::Show(const MatchStatistics& stats) {
  setText(Reason, matchEndReason(stats));
  // The first column is this screen's own side: the right one on the right side's seat.
  const bool rightFirst = MatchSeats::mirrored();
  showSide(rightFirst ? stats.enemy : stats.player, 0);
  showSide(rightFirst ? stats.player : stats.enemy, 1);
  // Both sides' totals read with the decimals that tell them apart, as the reason line has them.
  const auto [player, enemy] = comparedHealthAmounts(stats.player.health, stats.enemy.health);
  setText(Health[0], fmt::format("{} tower: {}", towerOwner(0), rightFirst ? enemy : player));
  setText(Health[1], fmt::format("{} tower: {}", towerOwner(1), rightFirst ? player : enemy));
  setText(Coins, fmt::format("+{}", stats.coins));
  drawGraph(stats);
}

void ResultStatsView::showSide(const SideStats& side, int column) {
  const auto c = static_cast<std::size_t>(column);
  setText(Floors[c], fmt::format("{} destroyed {} floor{}", destroyer(column), side.floorsDestroyed,
                                 side.floorsDestroyed == 1 ? "" : "s"));
  setText(Built[c], fmt::format("+{}", healthAmount(side.built)));
  setText(TimedOut[c], fmt::format("{}", side.turnsTimedOut));
  setText(DamageTotal[c], fmt::format("Damage dealt: {}", healthAmount(side.damageDealt())));

  // The cards that dealt damage, the strongest first; the health given back after them.
  struct Row {
    std::string text;
    std::string icon;
  };
  std::vector<std::pair<int, const CardTally*>> dealt;
  for (int id = 0; id <= kHighestCardId; ++id)
    if (side.cards[static_cast<std::size_t>(id)].damage > 0) dealt.emplace_back(id, &side.cards[static_cast<std::size_t>(id)]);
  std::stable_sort(dealt.begin(), dealt.end(), [](const auto& a, const auto& b) { return a.second->damage > b.second->damage; });
  auto iconOf = [this](int id) {
    return id >= 0 && static_cast<std::size_t>(id) < CardIcons.size() ? CardIcons[static_cast<std::size_t>(id)]
                                                                     : std::string();
  };
  std::vector<Row> rows;
  for (const auto& [id, tally] : dealt)
    rows.push_back({fmt::format("{} x{}: {}", cardName(id), tally->plays, healthAmount(tally->damage)), iconOf(id)});
  if (side.healed > 0) {
    const int heals = side.cards[static_cast<std::size_t>(kHighestCardId)].plays;
    rows.push_back({fmt::format("{} x{}: +{} health", cardName(kHighestCardId), heals, healthAmount(side.healed)),
                    iconOf(kHighestCardId)});
  }

  const auto& texts = DamageRows[c];
  const auto& icons = DamageIcons[c];
  // The last row sums up what does not fit.
  if (!texts.empty() && rows.size() > texts.size()) {
    double rest = 0;
    const std::size_t shown = texts.size() - 1;
    for (std::size_t i = shown; i < dealt.size(); ++i) rest += dealt[i].second->damage;
    const std::size_t hidden = rows.size() - shown;
    rows.resize(shown);
    rows.push_back({fmt::format("{} more: {}", hidden, healthAmount(rest)), std::string()});
  }
  for (std::size_t i = 0; i < texts.size(); ++i) setText(texts[i], i < rows.size() ? rows[i].text : std::string());
  for (std::size_t i = 0; i < icons.size(); ++i) {
    auto* img = icons[i].get();
    if (!img) continue;
    const bool shown = i < rows.size() && !rows[i].icon.empty();
    img->node().setActive(shown);
    if (shown) img->setSprite(rows[i].icon);
  }
}

void ResultStatsView::drawGraph(const MatchStatistics& stats) {
  for (auto& line : segments_) {
    for (const auto& n : line)
      if (n.get()) world().destroy(*n.get());
    line.clear();
  }
  auto* graph = Graph.get();
  const auto& samples = stats.health;
  if (!graph || samples.size() < 2) return;

  // Every point the list holds, or evenly picked ones, always with the first and the last.
  std::vector<std::size_t> picked;
  const std::size_t points = std::min<std::size_t>(samples.size(), static_cast<std::size_t>(std::max(MaxGraphPoints, 2)));
  for (std::size_t k = 0; k < points; ++k) picked.push_back(k * (samples.size() - 1) / (points - 1));

  float top = 1;
  for (const HealthSample& s : samples) top = std::max({top, s.player, s.enemy});
  const float t0 = samples.front().time;
  const float span = std::max(samples.back().time - t0, 0.001f);
  // The graph's anchors are centred, so its size is its size delta.
  const platform::Vec2 size = graph->sizeDelta();
  auto at = [&](const HealthSample& s, int side) {
    const float health = side == 0 ? s.player : s.enemy;
    return platform::Vec2{(s.time - t0) / span * size.x - size.x * 0.5f, health / top * size.y - size.y * 0.5f};
  };

  for (int side = 0; side < 2; ++side) {
    for (std::size_t k = 1; k < picked.size(); ++k) {
      const platform::Vec2 a = at(samples[picked[k - 1]], side);
      const platform::Vec2 b = at(samples[picked[k]], side);
      const platform::Vec2 d = b - a;
      const float fill = std::clamp(LineFill[static_cast<std::size_t>(side)], 0.05f, 1.0f);
      // A solid line overlaps its joints by half its width to keep the corners closed.
      const float length = std::sqrt(d.x * d.x + d.y * d.y) * fill + (fill >= 1.0f ? LineWidth * 0.5f : 0.0f);
      const platform::Vec2 centre = fill >= 1.0f ? (a + b) * 0.5f : a + d * (fill * 0.5f);
      platform::Node& n = world().createNode(side == 0 ? "PlayerHealthLine" : "EnemyHealthLine", &graph->node());
      auto& rect = n.add<platform::UiRect>();
      rect.setSizeDelta({length, LineWidth});
      rect.setAnchoredPosition(centre);
      n.setLocalEuler({0, 0, platform::headingDegrees(d)});
      auto& img = n.add<platform::UiImage>();
      img.setSprite(LineSprite);
      img.setColor(LineColors[static_cast<std::size_t>(side)]);
      img.setRaycastTarget(false);
      segments_[static_cast<std::size_t>(side)].push_back(n.ref());
    }
  }
}

}  // namespace game

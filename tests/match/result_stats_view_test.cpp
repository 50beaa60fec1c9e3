// The statistics on the result screens: what a real match's screen shows, and how the rows
// and the graph are made from the numbers.
#include "../game_fixture.h"

#include "match/match_stats.h"
#include "match/result_stats_view.h"
#include "platform/core/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/result_stats.h"

#include <algorithm>
#include <cmath>

namespace game::testing {
namespace {

std::string textOf(const platform::Ref<platform::UiText>& t) { return t.get() ? t->text() : "<missing>"; }

class ResultStatsViewTest : public GameFixture {
 protected:
  ResultStatsViewTest() : GameFixture(5) {}

  // A canvas with one screen and its view, as the battle builds them.
  ResultStatsView& bareView(bool forWin) {
    engine().registerScene(11, "stats", [this, forWin](platform::World& w) {
      platform::Node& canvas = w.createNode("Canvas");
      canvas.add<platform::Canvas>();
      platform::Node& screen = w.createNode("Screen", &canvas);
      screen.add<platform::UiRect>();
      view_ = &scenes::addResultStats(w, canvas, screen, forWin, true);
    });
    engine().loadSceneNow(11);
    return *view_;
  }
  ResultStatsView* view_ = nullptr;
};

TEST_F(ResultStatsViewTest, TheResultScreenOfASeededMatchShowsItsStatistics) {
  GameManagement::AutoPlayPlayer = true;
  // A match whose towers end on whole health values, as the expected texts are written.
  loadBattle(30);
  ASSERT_TRUE(runUntil([] { return MatchStatsRecorder::Last.has_value(); }, 900));
  const MatchStatistics& stats = *MatchStatsRecorder::Last;
  auto* shown = world().find(stats.playerWon ? "WinStats" : "LossStats")->get<ResultStatsView>();
  auto* other = world().find(stats.playerWon ? "LossStats" : "WinStats")->get<ResultStatsView>();
  ASSERT_TRUE(shown && other);

  EXPECT_EQ(textOf(shown->Health[0]), fmt::format("Your tower: {:.0f}", stats.player.health));
  EXPECT_EQ(textOf(shown->Health[1]), fmt::format("Enemy tower: {:.0f}", stats.enemy.health));
  EXPECT_EQ(textOf(shown->Floors[1]), fmt::format("Enemy destroyed {} floors", stats.enemy.floorsDestroyed));
  EXPECT_EQ(textOf(other->Health[0]), "") << "the other screen stays as it was";
  // Why it ended, and what each side built and lost to the timer, as the match recorded it.
  const auto& lines = log().captured();
  const bool cardsOut = std::any_of(lines.begin(), lines.end(),
                                    [](const platform::LogLine& l) { return l.text.starts_with("Player Total Health: "); });
  const std::string reason = cardsOut
                                 ? fmt::format("All cards played: {:.0f} against {:.0f}", stats.player.health,
                                               stats.enemy.health)
                                 : (stats.playerWon ? "Enemy tower destroyed" : "Your tower fell");
  EXPECT_EQ(textOf(shown->Reason), reason);
  for (int side = 0; side < 2; ++side) {
    const SideStats& s = stats.side(side == 1);
    EXPECT_EQ(textOf(shown->Built[side]), fmt::format("+{:.0f}", s.built)) << side;
    EXPECT_EQ(textOf(shown->TimedOut[side]), std::to_string(s.turnsTimedOut)) << side;
  }
  EXPECT_GT(stats.player.built + stats.enemy.built, 0) << "a match where a card adds a floor";
  // The strongest card comes first.
  int strongest = 0;
  for (int id = 1; id <= kHighestCardId; ++id)
    if (stats.enemy.cards[id].damage > stats.enemy.cards[strongest].damage) strongest = id;
  ASSERT_GT(strongest, 0);
  EXPECT_EQ(textOf(shown->DamageRows[1][0]).rfind(shown->CardNames[strongest] + " x", 0), 0u)
      << textOf(shown->DamageRows[1][0]);

  // Both lines run across the graph from its left edge to its right edge, inside it.
  const platform::Vec2 size = shown->Graph->sizeDelta();
  for (const auto& line : shown->graphSegments()) {
    ASSERT_EQ(line.size(), std::min<std::size_t>(stats.health.size(), 64) - 1);
    float left = 1e9f, right = -1e9f;
    for (const auto& seg : line) {
      const platform::Vec2 at = seg->get<platform::UiRect>()->anchoredPosition();
      EXPECT_LE(std::abs(at.y), size.y * 0.5f + 1);
      left = std::min(left, at.x);
      right = std::max(right, at.x);
    }
    EXPECT_LT(left, -size.x * 0.45f);
    EXPECT_GT(right, size.x * 0.45f);
  }
}

TEST_F(ResultStatsViewTest, RowsGoStrongestFirstTheRestIsSummedAndCloseTotalsKeepTheirDecimal) {
  ResultStatsView& view = bareView(false);
  MatchStatistics stats;
  stats.finished = true;
  stats.player.health = 269.6f;
  stats.enemy.health = 270;
  const double damage[] = {0, 10, 70, 30, 60, 5, 50, 40};  // by card id 0..7
  for (int id = 1; id <= 7; ++id) stats.player.cards[id] = {1, damage[id]};
  stats.player.cards[13].plays = 2;
  stats.player.healed = 45;
  stats.health = {{20, 500, 500}, {30, 400, 450}, {40, 269.6f, 270}};
  view.Show(stats);

  EXPECT_EQ(textOf(view.Health[0]), "Your tower: 269.6");
  EXPECT_EQ(textOf(view.Health[1]), "Enemy tower: 270");
  EXPECT_EQ(textOf(view.Coins), "+0");
  ASSERT_EQ(view.DamageRows[0].size(), 5u);
  const std::vector<std::string> rows{"Missile x1: 70", "Twin laser x1: 60", "Flame x1: 50", "Robot x1: 40",
                                      "4 more: 45"};  // laser, mortar, gear and the heal
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(textOf(view.DamageRows[0][i]), rows[i]) << i;
  EXPECT_EQ(textOf(view.DamageRows[1][0]), "") << "the enemy dealt nothing";
  EXPECT_EQ(view.graphSegments()[0].size(), 2u);

  // Shown again (a later match in the same scene would), the graph is replaced, not added to.
  stats.player.cards[2].damage = 1;
  view.Show(stats);
  runFor(0.05);
  EXPECT_EQ(view.graphSegments()[0].size(), 2u);
  EXPECT_EQ(world().find("Screen")->findDescendant("PlayerHealthLine") != nullptr, true);
  EXPECT_EQ(textOf(view.DamageRows[0][0]), "Twin laser x1: 60");
}

}  // namespace
}  // namespace game::testing

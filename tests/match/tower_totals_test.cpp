// The towers' totals on the battle's top bar: the numbers follow both towers' health through
// a seeded match, each on its own side, in a size a player reads.
#include "../game_fixture.h"

#include "match/health_amount.h"
#include "match/match_tower.h"
#include "platform/core/node.h"
#include "platform/ui/ui_text.h"

#include <algorithm>
#include <set>
#include <string>

namespace game::testing {
namespace {

class TowerTotalsTest : public GameFixture {
 protected:
  TowerTotalsTest() : GameFixture(7) {}
};

TEST_F(TowerTotalsTest, TheTopBarShowsBothTowersTotalsAsTheyChange) {
  GameManagement::AutoPlayPlayer = true;
  loadBattle(6);
  platform::Node* bar = world().find("CombinedHealthBar");
  ASSERT_NE(bar, nullptr);
  platform::Node* playerNode = bar->findChild("PlayerTotalHealth/Value");
  platform::Node* enemyNode = bar->findChild("EnemyTotalHealth/Value");
  ASSERT_TRUE(playerNode && enemyNode);
  const auto* player = playerNode->get<platform::UiText>();
  const auto* enemy = enemyNode->get<platform::UiText>();
  // 12 sp: the canvas's 1920 reference pixels stand for a phone's 640 dp.
  EXPECT_GE(player->fontSize(), 36);
  EXPECT_GE(enemy->fontSize(), 36);
  EXPECT_NE(player->color(), enemy->color()) << "each in its side's colour";

  // Every frame of the first minute of play (the towers' build included), each number is its
  // tower's total. The texts are written in the frame's update and the sliders move on later
  // in the frame, so a number lies between the totals before and after the frame.
  std::set<std::string> seen[2];
  float before[2] = {0, 0};
  int mismatches = 0;
  for (int frame = 0; frame < 120 * 70 && !MatchResults::Last; ++frame) {
    engine().frame(1.0 / 120);
    ASSERT_TRUE(MatchTower::of(false) && MatchTower::of(true));
    const float after[2] = {MatchTower::of(false)->totalHealth(), MatchTower::of(true)->totalHealth()};
    const platform::UiText* texts[2] = {player, enemy};
    for (int side = 0; side < 2; ++side) {
      const std::string& shown = texts[side]->text();
      seen[side].insert(shown);
      const double value = shown.empty() ? -1 : std::stod(shown);
      const bool within = value >= std::min(before[side], after[side]) - 0.06 &&
                          value <= std::max(before[side], after[side]) + 0.06;
      if (!within && ++mismatches < 5)
        ADD_FAILURE() << (side ? "enemy" : "player") << " shows " << shown << " at frame " << frame << ", total "
                      << before[side] << " -> " << after[side];
      before[side] = after[side];
    }
  }
  EXPECT_EQ(mismatches, 0);
  // The build and the hits of a minute's play move both numbers many times.
  EXPECT_GT(seen[0].size(), 5u);
  EXPECT_GT(seen[1].size(), 5u);
}

}  // namespace
}  // namespace game::testing

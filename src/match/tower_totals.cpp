#include "match/tower_totals.h"

#include "match/health_amount.h"
#include "match/match_tower.h"
#include "platform/ui/ui_text.h"

namespace game {

namespace {

void write(const platform::Ref<platform::UiText>& ref, std::string& shown, const std::string& value) {
  if (value == shown) return;
  shown = value;
  if (auto* t = ref.get()) t->setText(value);
}

}  // namespace

void TowerTotals::show() {
  const MatchTower* player = MatchTower::of(false);
  const MatchTower* enemy = MatchTower::of(true);
  if (player && enemy) {
    // Told apart as the result screen tells them apart: a near tie never reads as one.
    const auto [p, e] = comparedHealthAmounts(player->totalHealth(), enemy->totalHealth());
    write(playerTotal, shownPlayer_, p);
    write(enemyTotal, shownEnemy_, e);
    return;
  }
  write(playerTotal, shownPlayer_, player ? healthAmount(player->totalHealth()) : std::string());
  write(enemyTotal, shownEnemy_, enemy ? healthAmount(enemy->totalHealth()) : std::string());
}

}  // namespace game

#include "match/match_end_reason.h"

#include "match/health_amount.h"
#include "match/match_stats.h"

#include <fmt/format.h>

namespace game {

std::string matchEndReason(const MatchStatistics& stats) {
  if (!stats.finished) return {};
  switch (stats.end) {
    case MatchEnd::EnemyTowerDestroyed: return "Enemy tower destroyed";
    case MatchEnd::PlayerTowerFell: return "Your tower fell";
    case MatchEnd::CardsPlayed: {
      // The totals are the ones the referee compared: both are read in the call that decides.
      const auto [player, enemy] = comparedHealthAmounts(stats.player.health, stats.enemy.health);
      // MatchReferee::cardsRanOut gives the player every match the enemy does not lead.
      const bool tie = stats.player.health == stats.enemy.health;
      return fmt::format("All cards played: {} against {}{}", player, enemy, tie ? ", a tie goes to you" : "");
    }
  }
  return {};
}

}  // namespace game

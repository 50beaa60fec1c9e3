#include "match/match_referee.h"

#include "match/card_generator.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "match/match_seats.h"
#include "match/match_stats.h"
#include "match/turn_manager.h"
#include "platform/engine/engine.h"

namespace game {

void MatchReferee::onCreate() { Instance = ref<MatchReferee>(); }

void MatchReferee::towerEmptied(bool enemyTower) {
  ++(enemyTower ? winReports : lossReports);
  decide(enemyTower, enemyTower ? MatchEnd::EnemyTowerDestroyed : MatchEnd::PlayerTowerFell);
}

void MatchReferee::cardsRanOut(float playerTotal, float enemyTotal) {
  const bool playerWon = !(enemyTotal > playerTotal);
  ++(playerWon ? winReports : lossReports);
  decide(playerWon, MatchEnd::CardsPlayed);
}

void MatchReferee::decide(bool playerWon, MatchEnd end) {
  if (decision_) return;
  MatchDecision decision;
  decision.playerWon = playerWon;
  decision.end = end;
  decision.level = GameManagement::GetCurrentLevel();
  // Two players on one device share one store: neither side's win is the owner's progress.
  const bool pays = playerWon && !MatchSeats::RightByTaps;
  if (pays) decision.coins = engine().random().range(10, 49);
  // Decided before anything below runs: whatever that sets off and reports back meets a
  // decided match.
  decision_ = decision;
  if (pays) GameManagement::AddCoins(decision.coins);
  stopMatch();
  if (auto* a = engine().services().levelAnalytics.get()) a->levelFinished(playerWon, 0, decision.level);
  Decided.raise(decision);
  reportResult(decision);
}

void MatchReferee::stopMatch() {
  if (auto* timer = TurnManager::Instance.get()) timer->StopTurnTimer();
  if (auto* board = CardGenerator::Instance.get()) board->endOfMatch();
}

void MatchReferee::reportResult(const MatchDecision& decision) {
  MatchResult result;
  result.playerWon = decision.playerWon;
  result.coins = decision.coins;
  result.level = decision.level;
  result.playerHealth = CardGenerator::PlayerTotalHealth();
  result.enemyHealth = CardGenerator::EnemyTotalHealth();
  result.gameTime = engine().clock().time();
  result.end = decision.end;
  MatchResults::Last = result;
  // The statistics are complete before anyone hears of the result.
  MatchStatsRecorder::finish(result, decision.coins);
  MatchResults::Finished.raise(result);
}

}  // namespace game

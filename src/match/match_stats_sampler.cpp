#include "match/match_stats_sampler.h"

#include "match/game_management.h"
#include "match/match_stats.h"
#include "match/match_tower.h"
#include "platform/engine/engine.h"

namespace game {

void MatchStatsSampler::onCreate() {
  MatchStatsRecorder::begin(GameManagement::GetCurrentLevel(), engine().clock().time());
}

void MatchStatsSampler::onFrame(float) {
  auto* player = MatchTower::Player.get();
  auto* enemy = MatchTower::Enemy.get();
  // Before both towers are up there is nothing to draw a line from.
  if (!player || !enemy) return;
  const double now = engine().clock().time();
  if (MatchStatsRecorder::sampleDue(now)) MatchStatsRecorder::sampleHealth(now, player->totalHealth(), enemy->totalHealth());
}

}  // namespace game

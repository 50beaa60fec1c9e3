/*
 * Gathers one match's counts in a shared tally and turns them into JSON. A match opens with begin,
 * which clears the tally; card, floor and timer reports then add to it, and health samples join
 * once a card has been played. Damage reports carry no card, so they rely on cardPlayed having
 * recorded the attacker's card first. finish closes the tally, after which reports and samples are
 * ignored until the next start.
 */
#include "match/match_stats.h"

#include "match/match_result.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace game {

namespace {

// Two decimals are all a reader needs, and they keep a line short.
double rounded(double v) { return std::round(v * 100.0) / 100.0; }

nlohmann::json sideJson(const SideStats& side) {
  nlohmann::json cards = nlohmann::json::object();
  for (int id = 0; id <= kHighestCardId; ++id) {
    const CardTally& t = side.cards[static_cast<std::size_t>(id)];
    // Index 0 never counts a play, so it appears only when damage landed before that side's first
    // card.
    if (t.plays == 0 && t.damage == 0) continue;
    cards[std::to_string(id)] = {{"plays", t.plays}, {"damage", rounded(t.damage)}};
  }
  return {{"health", rounded(side.health)},     {"floorsDestroyed", side.floorsDestroyed},
          {"healed", rounded(side.healed)},     {"built", rounded(side.built)},
          {"turnsTimedOut", side.turnsTimedOut}, {"damage", rounded(side.damageDealt())},
          {"cardsPlayed", side.cardsPlayed()}, {"cards", std::move(cards)}};
}

const char* endName(MatchEnd end) {
  switch (end) {
    case MatchEnd::EnemyTowerDestroyed: return "enemyTowerDestroyed";
    case MatchEnd::PlayerTowerFell: return "playerTowerFell";
    case MatchEnd::CardsPlayed: return "cardsPlayed";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

}  // namespace

double SideStats::damageDealt() const {
  double total = 0;
  for (const CardTally& t : cards) total += t.damage;
  return total;
}

int SideStats::cardsPlayed() const {
  int total = 0;
  for (const CardTally& t : cards) total += t.plays;
  return total;
}

// Works on a running match too: result and end then read "none", and each side's health is still 0
// because finish fills it in.
nlohmann::json statisticsJson(const MatchStatistics& stats) {
  nlohmann::json health = nlohmann::json::array();
  for (const HealthSample& s : stats.health) health.push_back({rounded(s.time), rounded(s.player), rounded(s.enemy)});
  return {{"level", stats.level},
          {"result", stats.finished ? (stats.playerWon ? "win" : "loss") : "none"},
          {"end", stats.finished ? endName(stats.end) : "none"},
          {"time", rounded(stats.seconds)},
          {"coins", stats.coins},
          {"player", sideJson(stats.player)},
          {"enemy", sideJson(stats.enemy)},
          {"healthOverTime", std::move(health)}};
}

void MatchStatsRecorder::reset() {
  tally_.reset();
}

void MatchStatsRecorder::begin(int level, double gameTime) {
  // The reset comes first, since it would wipe the level and start time set below.
  reset();
  tally().current.level = level;
  tally().startTime = gameTime;
}

void MatchStatsRecorder::cardPlayed(bool isEnemy, int cardId) {
  // The range check also protects floorHealthChanged, which uses the remembered id as an array
  // index; 0 is refused because it means no card yet.
  if (tally().current.finished || cardId < 1 || cardId > kHighestCardId) return;
  tally().lastCard[isEnemy ? 1 : 0] = cardId;
  ++(isEnemy ? tally().current.enemy : tally().current.player).cards[static_cast<std::size_t>(cardId)].plays;
}

void MatchStatsRecorder::floorHealthChanged(bool floorIsEnemy, float before, float after) {
  // A single NaN or infinity would spoil every later sum.
  if (tally().current.finished || !std::isfinite(before) || !std::isfinite(after) || before == after) return;
  if (after < before) {
    // The enemy's floors are hurt by the player's card, and the other way round.
    const bool attackerIsEnemy = !floorIsEnemy;
    SideStats& attacker = attackerIsEnemy ? tally().current.enemy : tally().current.player;
    // Before the attacker's first card the remembered id is 0, so the loss lands in index 0 and
    // still counts in damageDealt.
    attacker.cards[static_cast<std::size_t>(tally().lastCard[attackerIsEnemy ? 1 : 0])].damage +=
        static_cast<double>(before) - static_cast<double>(after);
  } else {
    (floorIsEnemy ? tally().current.enemy : tally().current.player).healed += static_cast<double>(after) - static_cast<double>(before);
  }
}

void MatchStatsRecorder::floorDestroyed(bool floorIsEnemy) {
  if (tally().current.finished) return;
  // The credit goes to the opposite side: an enemy floor lost raises the player's count.
  ++(floorIsEnemy ? tally().current.player : tally().current.enemy).floorsDestroyed;
}

void MatchStatsRecorder::floorBuilt(bool isEnemy, float health) {
  if (tally().current.finished || !std::isfinite(health) || health <= 0) return;
  (isEnemy ? tally().current.enemy : tally().current.player).built += static_cast<double>(health);
}

void MatchStatsRecorder::turnTimedOut(bool isEnemy) {
  if (tally().current.finished) return;
  ++(isEnemy ? tally().current.enemy : tally().current.player).turnsTimedOut;
}

bool MatchStatsRecorder::sampleDue(double gameTime) {
  if (tally().current.finished) return false;
  // Until the first card only the towers' build moves the totals: the line starts there.
  if (tally().lastCard[0] == 0 && tally().lastCard[1] == 0) return false;
  return tally().current.health.empty() || gameTime >= tally().nextSample;
}

void MatchStatsRecorder::sampleHealth(double gameTime, float playerHealth, float enemyHealth) {
  if (!sampleDue(gameTime)) return;
  auto& samples = tally().current.health;
  if (samples.empty()) tally().firstSample = gameTime;
  if (samples.size() >= MatchStatistics::kMaxHealthSamples) {
    // Keep every other sample and sample half as often: the list covers the whole match
    // at an even spacing in bounded memory.
    std::size_t kept = 0;
    // Compacts in place: the write position never passes the read position, so nothing unread is
    // overwritten. From 128 samples, indexes 0, 2 to 126 remain, 64 in all.
    for (std::size_t i = 0; i < samples.size(); i += 2) samples[kept++] = samples[i];
    samples.resize(kept);
    tally().sampleInterval *= 2;
  }
  samples.push_back({static_cast<float>(gameTime - tally().startTime), playerHealth, enemyHealth});
  // Due times are counted from the first sample, not from this one, so a late frame does not push
  // back the rest. Thinning keeps the grid: with 128 samples at 0.5 s the next is due at 64 s;
  // that one leaves 65 samples at 1 s, so the following is due at 65 s.
  tally().nextSample = tally().firstSample + tally().sampleInterval * static_cast<double>(samples.size());
}

void MatchStatsRecorder::finish(const MatchResult& result, int coins) {
  if (tally().current.finished) return;
  tally().current.finished = true;
  tally().current.playerWon = result.playerWon;
  tally().current.end = result.end;
  tally().current.level = result.level;
  tally().current.seconds = static_cast<float>(result.gameTime - tally().startTime);
  tally().current.coins = coins;
  tally().current.player.health = result.playerHealth;
  tally().current.enemy.health = result.enemyHealth;
  auto& samples = tally().current.health;
  // A full list gives its latest sample's place to the closing one.
  if (samples.size() >= MatchStatistics::kMaxHealthSamples) samples.pop_back();
  samples.push_back({tally().current.seconds, result.playerHealth, result.enemyHealth});
  // Stored before the event, so a listener that reads Last already finds this match.
  Last = tally().current;
  Finished.raise(tally().current);
}

}  // namespace game

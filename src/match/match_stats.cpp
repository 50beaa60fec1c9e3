/*
 * Counts what happens in a match in static state and turns the counts into JSON. begin clears that
 * state; cardPlayed then notes each side's latest card, which floorHealthChanged uses to credit
 * damage, while sampleHealth builds the health line. finish closes the record, copies it to Last
 * and raises Finished. From then on the counting calls return at once, until a reset clears the
 * finished flag.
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
    // Id 0 appears only when damage came before the attacking side's first card.
    if (t.plays == 0 && t.damage == 0) continue;
    cards[std::to_string(id)] = {{"plays", t.plays}, {"damage", rounded(t.damage)}};
  }
  return {{"health", rounded(side.health)},     {"floorsDestroyed", side.floorsDestroyed},
          {"healed", rounded(side.healed)},     {"damage", rounded(side.damageDealt())},
          {"cardsPlayed", side.cardsPlayed()}, {"cards", std::move(cards)}};
}

}  // namespace

// Includes index 0, so the total can exceed what the played cards add up to.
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

nlohmann::json statisticsJson(const MatchStatistics& stats) {
  nlohmann::json health = nlohmann::json::array();
  // Three numbers in braces become a JSON array; nlohmann makes an object only from pairs that
  // begin with a string.
  for (const HealthSample& s : stats.health) health.push_back({rounded(s.time), rounded(s.player), rounded(s.enemy)});
  return {{"level", stats.level},
          {"result", stats.finished ? (stats.playerWon ? "win" : "loss") : "none"},
          {"time", rounded(stats.seconds)},
          {"coins", stats.coins},
          {"player", sideJson(stats.player)},
          {"enemy", sideJson(stats.enemy)},
          {"healthOverTime", std::move(health)}};
}

// Leaves Last alone, so the previous result survives the start of a new match. The interval must
// be restored too, since a long match leaves it doubled.
void MatchStatsRecorder::reset() {
  current_ = {};
  lastCard_ = {};
  startTime_ = 0;
  nextSample_ = 0;
  firstSample_ = 0;
  sampleInterval_ = kFirstSampleInterval;
}

void MatchStatsRecorder::begin(int level, double gameTime) {
  reset();
  current_.level = level;
  startTime_ = gameTime;
}

void MatchStatsRecorder::cardPlayed(bool isEnemy, int cardId) {
  // The id becomes an array index below, so one outside 1 to 13 is dropped here and does not
  // replace the side's last card either.
  if (current_.finished || cardId < 1 || cardId > kHighestCardId) return;
  lastCard_[isEnemy ? 1 : 0] = cardId;
  ++(isEnemy ? current_.enemy : current_.player).cards[static_cast<std::size_t>(cardId)].plays;
}

void MatchStatsRecorder::floorHealthChanged(bool floorIsEnemy, float before, float after) {
  // A single NaN or infinity would spoil the running sums for the rest of the match.
  if (current_.finished || !std::isfinite(before) || !std::isfinite(after) || before == after) return;
  if (after < before) {
    // The enemy's floors are hurt by the player's card, and the other way round.
    const bool attackerIsEnemy = !floorIsEnemy;
    SideStats& attacker = attackerIsEnemy ? current_.enemy : current_.player;
    // If the player's last card was 4 and an enemy floor goes from 100 to 70, the player's card 4
    // gains 30. A last card of 0, meaning none yet, books the loss at index 0.
    attacker.cards[static_cast<std::size_t>(lastCard_[attackerIsEnemy ? 1 : 0])].damage +=
        static_cast<double>(before) - static_cast<double>(after);
  } else {
    (floorIsEnemy ? current_.enemy : current_.player).healed += static_cast<double>(after) - static_cast<double>(before);
  }
}

void MatchStatsRecorder::floorDestroyed(bool floorIsEnemy) {
  if (current_.finished) return;
  ++(floorIsEnemy ? current_.player : current_.enemy).floorsDestroyed;
}

bool MatchStatsRecorder::sampleDue(double gameTime) {
  if (current_.finished) return false;
  // Until the first card only the towers' build moves the totals: the line starts there.
  if (lastCard_[0] == 0 && lastCard_[1] == 0) return false;
  return current_.health.empty() || gameTime >= nextSample_;
}

void MatchStatsRecorder::sampleHealth(double gameTime, float playerHealth, float enemyHealth) {
  if (!sampleDue(gameTime)) return;
  auto& samples = current_.health;
  if (samples.empty()) firstSample_ = gameTime;
  if (samples.size() >= MatchStatistics::kMaxHealthSamples) {
    // Keep every other sample and sample half as often: the list covers the whole match
    // at an even spacing in bounded memory.
    std::size_t kept = 0;
    // Safe in place, because the write position never passes the read position. 128 samples become
    // 64; with the interval going from 0.5 to 1 second, the new sample at 64 seconds after the
    // first continues the even spacing.
    for (std::size_t i = 0; i < samples.size(); i += 2) samples[kept++] = samples[i];
    samples.resize(kept);
    sampleInterval_ *= 2;
  }
  samples.push_back({static_cast<float>(gameTime - startTime_), playerHealth, enemyHealth});
  // Reckoned from the first sample and the count, not from this call's time, so late frames do not
  // add up to a drift. This is game time, while the stored sample times count from the match
  // start.
  nextSample_ = firstSample_ + sampleInterval_ * static_cast<double>(samples.size());
}

void MatchStatsRecorder::finish(const MatchResult& result, int coins) {
  if (current_.finished) return;
  current_.finished = true;
  current_.playerWon = result.playerWon;
  current_.level = result.level;
  current_.seconds = static_cast<float>(result.gameTime - startTime_);
  current_.coins = coins;
  current_.player.health = result.playerHealth;
  current_.enemy.health = result.enemyHealth;
  auto& samples = current_.health;
  // A full list gives its latest sample's place to the closing one.
  if (samples.size() >= MatchStatistics::kMaxHealthSamples) samples.pop_back();
  // Added without asking sampleDue, so even a match in which no card was played ends with one
  // sample.
  samples.push_back({current_.seconds, result.playerHealth, result.enemyHealth});
  // Set before the event is raised, so a listener that reads Last already finds this match there.
  Last = current_;
  Finished.raise(current_);
}

}  // namespace game

// What a match did, counted while it plays: how much damage each card dealt, per side; the
// floors each side destroyed, the health it gave back to its own and the health its added
// floors brought, the turns it lost to the timer; both towers' health over the match; and,
// once a result screen opens, the result, what ended the match and the coins. The result
// screens, the headless session (--stats) and the balance lab read it.
//
// Damage is what the floors lost, as their health sliders show it (a hit that lands while
// a floor's slider still slides drops the unshown rest of the earlier one, so two quick
// hits of 30 may take 45). It is credited to the card that the attacking side played last:
// every action of a card ends before that side plays again, so whatever hurts a tower
// comes from the other side's last card.
//
// The counts of the match being played start afresh at every scene load; a finished
// match's counts stay in MatchStatsRecorder::Last until the next result.
#pragma once

#include "match/match_result.h"
#include "platform/core/event.h"
#include "platform/core/statics.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

inline constexpr int kHighestCardId = 13;

struct CardTally {
  int plays = 0;
  double damage = 0;  // health the other side's floors lost to it
};

struct SideStats {
  // Index = card id (1 to 13); index 0 holds damage dealt before the side played a card.
  std::array<CardTally, kHighestCardId + 1> cards{};
  int floorsDestroyed = 0;  // floors of the other tower that this side destroyed
  double healed = 0;        // health given back to this side's own floors
  double built = 0;         // full health of the floors this side's cards added to its tower
  int turnsTimedOut = 0;    // turns this side lost to the turn timer, no card played
  float health = 0;         // this tower's total health when the result screen opened

  [[nodiscard]] double damageDealt() const;
  [[nodiscard]] int cardsPlayed() const;
};

// Both towers' total health at one moment; `time` in seconds since the match started.
struct HealthSample {
  float time = 0;
  float player = 0;
  float enemy = 0;
};

struct MatchStatistics {
  int level = 0;
  bool finished = false;  // a result screen has opened
  bool playerWon = false;
  MatchEnd end = MatchEnd::EnemyTowerDestroyed;  // meaningful once finished
  float seconds = 0;  // match time when the result screen opened
  int coins = 0;      // won with the match (0 for a loss)
  SideStats player;
  SideStats enemy;
  // Evenly spread from the first card played to the end, never more than
  // kMaxHealthSamples; the last one is taken when the result screen opens.
  std::vector<HealthSample> health;

  static constexpr std::size_t kMaxHealthSamples = 128;
  [[nodiscard]] const SideStats& side(bool isEnemy) const { return isEnemy ? enemy : player; }
};

// The statistics as a JSON object: level, result, what ended it, time, coins, each side's
// health, floors destroyed, healed, built, turns timed out, damage and per-card plays and
// damage (by card id; cards neither played nor credited left out), and the health samples
// as [time, player, enemy]. Numbers are rounded to two decimals.
[[nodiscard]] nlohmann::json statisticsJson(const MatchStatistics& stats);

class MatchStatsRecorder {
 public:
  MatchStatsRecorder() = delete;

  // The battle starts a match: its level and the game time it starts at.
  static void begin(int level, double gameTime);
  // A side played card `cardId` (fired a box, added a floor or launched a special attack).
  static void cardPlayed(bool isEnemy, int cardId);
  // A floor's health went from `before` to `after`: a loss is damage by the other side's
  // last card, a gain is health this side gave back.
  static void floorHealthChanged(bool floorIsEnemy, float before, float after);
  // A floor left its tower.
  static void floorDestroyed(bool floorIsEnemy);
  // A side's card added a floor of `health` to its own tower (the tower's first build is
  // not counted: it is the level's, not a card's).
  static void floorBuilt(bool isEnemy, float health);
  // A side's turn ran out on the timer before it played a card.
  static void turnTimedOut(bool isEnemy);
  // Takes a health sample when one is due, from the first card played on (the interval
  // doubles when the list is full, so any length of match fits). Cheap to call every frame.
  static void sampleHealth(double gameTime, float playerHealth, float enemyHealth);
  // sampleHealth at this time would take a sample: the caller may skip adding up the
  // towers' health when it would not.
  [[nodiscard]] static bool sampleDue(double gameTime);
  // The result screen opened: completes the counts, keeps them as Last and raises
  // Finished. Later calls for the same match, and every count after it, change nothing.
  static void finish(const MatchResult& result, int coins);

  [[nodiscard]] static const MatchStatistics& current() { return tally().current; }
  // The last finished match's statistics.
  static inline const platform::StaticValue<std::optional<MatchStatistics>> Last;
  static inline const platform::StaticEvent<const MatchStatistics&> Finished;

 private:
  static void reset();

  // The first health samples are this far apart; a long match doubles it as often as needed.
  static constexpr double kFirstSampleInterval = 0.5;
  // The running match's counts; every scene load starts them afresh.
  struct Tally {
    MatchStatistics current{};
    std::array<int, 2> lastCard{};  // player, enemy
    double startTime = 0;
    double firstSample = 0;
    double nextSample = 0;
    double sampleInterval = kFirstSampleInterval;
  };
  static inline const platform::StaticValue<Tally, platform::StaticLife::Scene> tally_;
  static Tally& tally() { return tally_.get(); }
};

}  // namespace game

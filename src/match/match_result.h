// What a finished match reports to whoever watches it (the headless driver, the replay
// recording, tests): the match referee fills this when it decides the match. Nothing in the
// game reads it back.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/event.h"

#include <optional>

namespace game {

// What ended a match. A tower without floors ends it at once; otherwise it runs until no
// card is left, and the towers' totals decide.
enum class MatchEnd { EnemyTowerDestroyed, PlayerTowerFell, CardsPlayed };

struct MatchResult {
  bool playerWon = false;
  int level = 0;             // the saved level number of the match (the true number)
  float playerHealth = 0;    // total health of each tower when the screen opened
  float enemyHealth = 0;
  int coins = 0;             // won with the match (0 for a loss)
  double gameTime = 0;       // seconds of game time since the engine started
  MatchEnd end = MatchEnd::EnemyTowerDestroyed;
};

class MatchResults {
 public:
  MatchResults() = delete;
  // Raised once per match, when the referee decides it (after its result screen opened).
  static inline const platform::StaticEvent<const MatchResult&> Finished;
  // The latest result; cleared by the start of every match.
  static inline const platform::StaticValue<std::optional<MatchResult>> Last;
};

}  // namespace game

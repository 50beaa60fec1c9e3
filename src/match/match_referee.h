// The one owner of the end of a match. The towers, the turn opening and the board's
// end-of-match check only report what they see (a tower with no floor left, a board with no
// card left); the first report decides the match. The decision pays a win's coins into the
// saved progress, stops the turn timer and the board, tells the level analytics, raises
// Decided (the result screens open on it) and then reports the result outward
// (MatchResults::Finished, on which the program writes the replay). A match is decided once:
// later reports, such as the other tower falling in the same frame, are counted and change
// nothing, so there is never a second screen, payment or replay.
#pragma once

#include "match/match_result.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/statics.h"

#include <optional>

namespace game {

struct MatchDecision {
  bool playerWon = false;
  int coins = 0;  // paid for a win, 0 for a loss
  int level = 0;  // the saved level number of the match
  MatchEnd end = MatchEnd::EnemyTowerDestroyed;
};

class MatchReferee : public platform::Component {
 public:
  static inline const platform::StaticRef<MatchReferee> Instance;
  // Raised once per match, when it is decided, before the result goes out: the parts of the
  // match that show the end (the result screens) listen here.
  static inline const platform::StaticEvent<const MatchDecision&> Decided;

  void onCreate() override;

  // A tower has no floor left: the enemy's means a win, the player's a loss.
  void towerEmptied(bool enemyTower);
  // No card is left to play and both towers stand: the greater total health wins; equal
  // totals (and anything but a greater enemy total) go to the player.
  void cardsRanOut(float playerTotal, float enemyTotal);

  [[nodiscard]] bool decided() const { return decision_.has_value(); }
  [[nodiscard]] const std::optional<MatchDecision>& decision() const { return decision_; }

  // Every report of a win or a loss, whether or not it decided anything (diagnostics and
  // tests: a tower that reports twice is visible here).
  int winReports = 0;
  int lossReports = 0;

 private:
  void decide(bool playerWon, MatchEnd end);
  // The turn timer and everything the board still has running end with the match.
  void stopMatch();
  void reportResult(const MatchDecision& decision);

  std::optional<MatchDecision> decision_;
};

}  // namespace game

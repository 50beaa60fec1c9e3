// The entry of a match: reads the saved level, reports its start, writes the level label,
// loads the level table, hands the towers their floor strings and the board its card
// strings, starts both towers and shows the first card set.
//
// What a faulty table does:
// - no "levels" resource, a document that is not JSON or has no "levels" array, or a table
//   without a playable entry: one error line, and nothing is built (the match never
//   starts: the arrow still spins, but no turn opens and no result is reported; the player
//   leaves through the pause menu);
// - a fault inside an entry (a member of the wrong type, a floor character that is not a
//   digit, an empty or non-numeric card token): one error line per fault naming the level
//   and the field; the match is played with the faulty pieces left out (a member of the
//   wrong type reads as the empty string).
// A saved level beyond the table plays one of the table's later levels (kLoopFromLevel up
// to the last, in turn), while the label and the reports keep the real number.
#pragma once

#include "platform/core/statics.h"
#include "match/level_data.h"

#include <optional>
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class MatchTower;
class CardGenerator;

class GameLevel : public platform::Component {
 public:
  static inline const platform::StaticRef<GameLevel> instance;

  LevelData levelData;
  int SetLevel = 0;
  // Saved levels beyond the table replay the table's levels from this one to the last.
  int loopFromLevel = 1;
  platform::Ref<MatchTower> towerGenerator;       // the TowerGenerator
  platform::Ref<MatchTower> enemyTowerGenerator;  // the EnemyTowerGenerator
  platform::Ref<CardGenerator> cardGenerator;

  // A replay plays the entry its match was recorded with, whatever the table says now.
  static inline const platform::StaticValue<std::optional<Level>> EntryOverride;

  void onStart() override;
  void LoadGameData();

  // The entry this match plays (empty before LoadGameData found one).
  [[nodiscard]] const Level& playedEntry() const { return playedEntry_; }

  // The table entry this match plays (-1 before LoadGameData found one).
  [[nodiscard]] int playedIndex() const { return playedIndex_; }
  // False once the level table turned out unusable: the match was never built.
  [[nodiscard]] bool matchBuilt() const { return !tableFailed_; }

 private:
  int playedIndex_ = -1;
  Level playedEntry_;
  bool tableFailed_ = false;
};

}  // namespace game

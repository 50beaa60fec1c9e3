// A seat for a player that picks its card away from the board: the look-ahead search lives
// above the game folders (it builds engines of its own), so the board asks it through this.
// The board hands it what a player sees of the choice and draws no random number for it:
// a match with a chooser keeps the game's own draws where they were.
#pragma once

#include "platform/core/statics.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace game {

// The cards a side may play now.
struct CardChoice {
  bool forPlayer = true;
  std::vector<int> positions;  // board positions (index in the set as laid out)
  std::vector<int> ids;        // the card id at each position
};

// Answers with an index into `positions`; anything out of range counts as the first card.
using CardChooser = std::function<int(const CardChoice&)>;

// A hint on its way: the search runs apart from the frame and sets `ready` once `position`
// holds the board position of its card (-1: none).
struct HintTicket {
  std::atomic<bool> ready{false};
  std::atomic<int> position{-1};
};

// Starts a search for the player's card among `choice`; empty where no search is seated.
using HintAsk = std::function<std::shared_ptr<HintTicket>(const CardChoice&)>;

struct CardChooserSeat {
  CardChooserSeat() = delete;
  // Asked for the player's card when AutoPlayStrength is Search, and for the enemy's when
  // EnemySearches is set. Empty: the first playable card.
  static inline const platform::StaticValue<CardChooser> Chooser{};
  // The enemy's card comes from the chooser instead of the game's random pick ("Hard").
  static inline const platform::StaticValue<bool> EnemySearches{false};
  // The hint button's search (the window seats one).
  static inline const platform::StaticValue<HintAsk> Hint{};
};

}  // namespace game

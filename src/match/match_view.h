// What a match shows of itself to code outside the game: both towers' floors and the board's
// cards, read at one moment. The replay hashes it after every hand-over to find the first
// turn that played differently; it never needs to know the towers' or the board's classes.
#pragma once

#include "match/match_tower.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace game {

// A card still on the board.
struct BoardCardView {
  std::size_t place = 0;  // its slot in the board's card list
  int cardId = -1;        // -1 for a card node without its script
  bool playable = false;  // its button takes a tap
};

struct BoardView {
  int nextCardIndex = 0;  // how far the board's deal has come
  std::vector<BoardCardView> cards;
};

struct MatchView {
  // Each empty while that tower (or the board) is not there, as before a battle is built.
  std::optional<std::vector<std::optional<FloorView>>> playerFloors;
  std::optional<std::vector<std::optional<FloorView>>> enemyFloors;
  std::optional<BoardView> board;
};

[[nodiscard]] MatchView viewOfMatch();

}  // namespace game

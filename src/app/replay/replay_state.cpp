/*
 * Condenses a match at a hand-over into separate hashes for floor healths, positions and the
 * board, plus the frame number, so that two runs can be compared and the parts that differ named.
 * Replays store these hashes, so a change in what is added, or in its order, makes existing
 * recordings differ.
 */
#include "app/replay/replay_state.h"

#include "match/match_view.h"

#include <cmath>

namespace app {

namespace {

// 64-bit FNV-1a over the eight bytes of each value, lowest first, so the machine's byte order does
// not matter.
struct Hasher {
  uint64_t h = 14695981039346656037ull;
  void add(int64_t value) {
    for (int i = 0; i < 8; ++i) {
      h ^= (static_cast<uint64_t>(value) >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  }
  // Rounded, so that a sum computed in another order on another build does not differ.
  void add(double value, double unit) { add(static_cast<int64_t>(std::llround(value / unit))); }
};

void addFloors(const std::vector<std::optional<game::FloorView>>& floors, Hasher& healths, Hasher& positions) {
  healths.add(static_cast<int64_t>(floors.size()));
  positions.add(static_cast<int64_t>(floors.size()));
  for (const auto& floor : floors) {
    if (!floor) {
      // A missing floor still leaves a mark, so a gap cannot pass for a shorter list.
      healths.add(int64_t{-1});
      continue;
    }
    healths.add(static_cast<int64_t>(floor->boxNumber));
    // In steps of 0.01, so 37.504 and 37.496 both count as 3750.
    healths.add(floor->health, 0.01);
    positions.add(floor->position.x, 0.01);
    positions.add(floor->position.y, 0.01);
  }
}

}  // namespace

TurnHashes hashTurnState(bool userTurnOpens, long frame) {
  const game::MatchView match = game::viewOfMatch();
  Hasher healths, positions, board;
  if (match.playerFloors) addFloors(*match.playerFloors, healths, positions);
  healths.add(int64_t{0x5eed});  // between the sides, so that floors cannot move across unseen
  positions.add(int64_t{0x5eed});
  if (match.enemyFloors) addFloors(*match.enemyFloors, healths, positions);
  if (match.board) {
    board.add(static_cast<int64_t>(match.board->nextCardIndex));
    for (const game::BoardCardView& card : match.board->cards) {
      board.add(static_cast<int64_t>(card.place));
      board.add(static_cast<int64_t>(card.cardId));
      board.add(static_cast<int64_t>(card.playable ? 1 : 0));
    }
  }
  // Part of the board hash, so a turn opening for the other side shows up as "board".
  board.add(static_cast<int64_t>(userTurnOpens ? 1 : 0));
  return {healths.h, positions.h, board.h, frame};
}

std::string differingParts(const TurnHashes& recorded, const TurnHashes& replayed) {
  std::string parts;
  auto add = [&parts](const char* name) { parts += parts.empty() ? name : std::string(", ") + name; };
  if (recorded.healths != replayed.healths) add("floor healths");
  if (recorded.positions != replayed.positions) add("positions");
  if (recorded.board != replayed.board) add("board");
  if (recorded.frame != replayed.frame) add("turn timing");
  return parts;
}

}  // namespace app

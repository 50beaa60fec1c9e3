// One match of the balance lab: played from nothing in a fresh engine, so that what it
// gives depends on its level, its seed and the player's strength alone, whichever thread
// plays it and whatever else plays beside it.
#pragma once

#include "match/auto_player.h"
#include "match/level_data.h"
#include "match/turn_hand_over.h"

#include <array>
#include <cstdint>
#include <vector>

namespace app {

// What one match left, as plain data.
struct MatchRecord {
  enum class State : int { NotPlayed = 0, Finished, NoResult };
  State state = State::NotPlayed;
  int level = 0;
  uint64_t seed = 0;
  game::AutoPlayerKind player = game::AutoPlayerKind::Random;
  bool playerWon = false;
  double seconds = 0;  // game time from the scene load to the result
  int turns = 0;       // hand-overs, one at the end of every turn
  std::array<int, 2> floorsDestroyed{};  // [0] the player's tower's, [1] the enemy's
  // Damage dealt by the cards of each side ([0] the player's), index = card id, as the
  // match statistics count it (what the other tower's floors lost).
  std::array<std::array<float, game::kLastCardId + 1>, 2> damage{};
  std::array<int, game::kHandOverKinds> handOvers{};
  // Wall time of each of the search player's decisions (none for the other players).
  std::vector<double> decisionSeconds;

  bool operator==(const MatchRecord&) const = default;
};

struct MatchSetup {
  int level = 1;
  uint64_t seed = 1;
  game::AutoPlayerKind player = game::AutoPlayerKind::Random;
  double maxSeconds = 900;
  double frameTime = 1.0 / 120.0;
};

// Plays the match headless on an in-memory store with the log off. Its game state lives in
// its own engine, made and gone on the calling thread.
[[nodiscard]] MatchRecord playLabMatch(const MatchSetup& setup);

}  // namespace app

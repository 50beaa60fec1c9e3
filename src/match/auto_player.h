// How the automatic player picks its card. `Random` takes any playable card, as the enemy
// does; `Greedy` takes the card that does the most damage, or, when none does any, the one
// that adds the weakest floor type; ties between equal cards go to the game's random
// numbers, so a greedy match too replays from its seed. `Search` looks ahead: the program
// seats it (match/card_chooser.h), and it draws none of the match's random numbers.
#pragma once

#include "match/level_data.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

enum class AutoPlayerKind { Random, Greedy, Search };

[[nodiscard]] std::optional<AutoPlayerKind> autoPlayerKindNamed(std::string_view name);
[[nodiscard]] const char* autoPlayerName(AutoPlayerKind kind);

// What one play of a card is expected to deal against a tower of one, three and five
// floors (straight lines between, the last value past five).
struct CardDamageEstimate {
  float atOne = 0;
  float atThree = 0;
  float atFive = 0;
  [[nodiscard]] float at(int floors) const;
};

// The greedy player's picture of the cards, set by the content with its tuning numbers.
struct GreedyValues {
  // Index = card id. A box card (1 to 6) counts only when the own tower has that box and
  // fires it; when the tower lacks it, the card adds a floor instead.
  std::array<CardDamageEstimate, kLastCardId + 1> damage{};
  // Index = box number: the health of a floor of that type.
  std::array<float, 7> floorHealth{};
};

// What the pick looks at on the board.
struct GreedyBoard {
  std::function<bool(int boxNumber)> ownTowerHas;
  int opposingFloors = 0;
};

// The indices into `cardIds` the greedy player would be content with (ties, in order);
// empty only when `cardIds` is.
[[nodiscard]] std::vector<int> greedyChoices(const std::vector<int>& cardIds, const GreedyBoard& board,
                                             const GreedyValues& values);

}  // namespace game

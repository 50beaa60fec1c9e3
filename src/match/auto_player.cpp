#include "match/auto_player.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kHighestBox = 6;

// Two estimates within this many points are the same to the player: the figures behind
// them are means over many matches.
constexpr float kTie = 0.5f;

}  // namespace

std::optional<AutoPlayerKind> autoPlayerKindNamed(std::string_view name) {
  if (name == "random") return AutoPlayerKind::Random;
  if (name == "greedy") return AutoPlayerKind::Greedy;
  if (name == "search") return AutoPlayerKind::Search;
  return std::nullopt;
}

const char* autoPlayerName(AutoPlayerKind kind) {
  switch (kind) {
    case AutoPlayerKind::Greedy: return "greedy";
    case AutoPlayerKind::Search: return "search";
    case AutoPlayerKind::Random: break;
  }
  return "random";
}

float CardDamageEstimate::at(int floors) const {
  if (floors <= 1) return atOne;
  if (floors <= 3) return atOne + (atThree - atOne) * static_cast<float>(floors - 1) / 2.0f;
  if (floors <= 5) return atThree + (atFive - atThree) * static_cast<float>(floors - 3) / 2.0f;
  return atFive;
}

std::vector<int> greedyChoices(const std::vector<int>& cardIds, const GreedyBoard& board,
                               const GreedyValues& values) {
  // Each card sits on one of three ladders: the damage it deals; for a box card whose box
  // the tower lacks, the floor it adds (the weaker, the better: the strong boxes are kept
  // for later cards); anything else (the heal). The best ladder any card reaches wins.
  enum Rank { Other, AddsFloor, Damages };
  struct Score {
    Rank rank = Other;
    float value = 0;  // damage, or minus the added floor's health
  };
  std::vector<Score> scores;
  scores.reserve(cardIds.size());
  for (int id : cardIds) {
    Score s;
    const bool box = id >= 1 && id <= kHighestBox;
    if (box && !(board.ownTowerHas && board.ownTowerHas(id))) {
      s = {AddsFloor, -values.floorHealth[static_cast<std::size_t>(id)]};
    } else if (id >= kFirstCardId && id <= kLastCardId) {
      const float damage = values.damage[static_cast<std::size_t>(id)].at(board.opposingFloors);
      if (damage > 0) s = {Damages, damage};
    }
    scores.push_back(s);
  }
  Rank top = Other;
  for (const Score& s : scores) top = std::max(top, s.rank);
  float best = -1e30f;
  for (const Score& s : scores)
    if (s.rank == top) best = std::max(best, s.value);
  std::vector<int> choices;
  for (std::size_t i = 0; i < scores.size(); ++i)
    if (scores[i].rank == top && scores[i].value >= best - kTie) choices.push_back(static_cast<int>(i));
  return choices;
}

}  // namespace game

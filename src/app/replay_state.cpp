/*
 * Reduces the live match to three separate hashes plus the frame number, so that a mismatch can be
 * traced to floor healths, positions, board or timing. Values carry no labels and count only by
 * their order, so changing the order, the rounding or the markers makes hashes in existing replays
 * stop matching.
 */
#include "app/replay_state.h"

#include "match/card_generator.h"
#include "match/card_script.h"
#include "platform/core/node.h"
#include "platform/ui/ui_button.h"
#include "towers/common_details_box.h"
#include "towers/enemy_tower_generator.h"
#include "towers/tower_generator.h"

#include <cmath>

namespace app {

namespace {

// 64-bit FNV-1a over the eight bytes of each value, lowest first. Taking them by shifts makes the
// result independent of the machine's byte order.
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

// The count goes in first, so a floor added or lost shows in both hashes. Health 37.504 with unit
// 0.01 is hashed as 3750.
template <typename Floors>
void addFloors(const Floors& floors, Hasher& healths, Hasher& positions) {
  healths.add(static_cast<int64_t>(floors.size()));
  positions.add(static_cast<int64_t>(floors.size()));
  for (const auto& f : floors) {
    const auto* box = f.get();
    // An empty slot leaves a -1 in the healths, so it differs from a slot that holds a box.
    if (!box) {
      healths.add(int64_t{-1});
      continue;
    }
    healths.add(static_cast<int64_t>(box->BoxNumber));
    healths.add(box->currentHealth(), 0.01);
    const platform::Vec3 p = box->node().position();
    positions.add(p.x, 0.01);
    positions.add(p.y, 0.01);
  }
}

}  // namespace

TurnHashes hashTurnState(bool userTurnOpens, long frame) {
  Hasher healths, positions, board;
  if (auto* g = game::TowerGenerator::Instance.get()) addFloors(g->OwnFloor, healths, positions);
  healths.add(int64_t{0x5eed});  // between the sides, so that floors cannot move across unseen
  positions.add(int64_t{0x5eed});
  if (auto* g = game::EnemyTowerGenerator::Instance.get()) addFloors(g->EnemyFloor, healths, positions);
  if (auto* cards = game::CardGenerator::Instance.get()) {
    board.add(static_cast<int64_t>(cards->cardNumberIndex));
    for (std::size_t i = 0; i < cards->cardObjects.size(); ++i) {
      const auto* node = cards->cardObjects[i].get();
      if (!node || node->destroying()) continue;
      // The place is hashed because removed cards are skipped: cards left at 0 and 2 must not look
      // like cards at 0 and 1.
      board.add(static_cast<int64_t>(i));
      const auto* script = node->get<game::CardScript>();
      board.add(static_cast<int64_t>(script ? script->CardId : -1));
      const auto* button = node->get<platform::UiButton>();
      board.add(static_cast<int64_t>(button && button->interactable() ? 1 : 0));
    }
  }
  board.add(static_cast<int64_t>(userTurnOpens ? 1 : 0));
  return {healths.h, positions.h, board.h, frame};
}

// Gives an empty string when all four parts agree.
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

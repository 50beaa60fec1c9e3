// The one way an action hands the turn over. Whatever carries out a played card (a fired
// box, an added floor, the shock wave, a ground unit, the bomber, a drone) calls passTurn
// when its action has ended, and so does the turn timer when it runs out; the card board
// then opens the other side's turn through checkeTurn. Every hand-over is counted by kind, so the headless result line and the soak
// see all of them, and raised as an event for diagnostics and tests.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/event.h"

#include <array>
#include <cstddef>

namespace game {

// TimeUp: the turn timer ran out and the turn passes without a card.
enum class HandOverKind { Box, AddedFloor, ShockWave, GroundUnit, Bomber, AttackDrone, HealDrone, TimeUp };
inline constexpr std::size_t kHandOverKinds = 8;

// Short lower-case name for logs and result lines ("box", "floor", "shock", ...).
[[nodiscard]] const char* handOverName(HandOverKind kind);

struct HandOverCounts {
  std::array<int, kHandOverKinds> byKind{};
  [[nodiscard]] int of(HandOverKind kind) const { return byKind[static_cast<std::size_t>(kind)]; }
  [[nodiscard]] int total() const;
};

class TurnHandOver {
 public:
  TurnHandOver() = delete;

  // (IsUserTurn of the turn being opened, the kind of action that ended)
  static inline const platform::StaticEvent<bool, HandOverKind> Passed;

  // Counts, raises Passed, then opens the turn: CardGenerator::Instance->checkeTurn(isUserTurn).
  // Without a card board in the scene it logs a warning and opens nothing.
  static void passTurn(bool isUserTurn, HandOverKind kind);

  [[nodiscard]] static const HandOverCounts& counts() { return counts_; }
  static void resetCounts() { counts_.reset(); }

 private:
  static inline const platform::StaticValue<HandOverCounts> counts_;
};

}  // namespace game

/*
 * Each hand-over is counted first, then announced through Passed, and only then given to the card
 * board, so the event is raised before checkeTurn is called.
 */
#include "match/turn_hand_over.h"

#include "match/card_generator.h"
#include "platform/engine/engine.h"

#include <numeric>

namespace game {

const char* handOverName(HandOverKind kind) {
  switch (kind) {
    case HandOverKind::Box: return "box";
    case HandOverKind::AddedFloor: return "floor";
    case HandOverKind::ShockWave: return "shock";
    case HandOverKind::GroundUnit: return "unit";
    case HandOverKind::Bomber: return "bomber";
    case HandOverKind::AttackDrone: return "drone";
    case HandOverKind::HealDrone: return "heal";
    case HandOverKind::TimeUp: return "time";
  }
  return "?";
}

int HandOverCounts::total() const { return std::accumulate(byKind.begin(), byKind.end(), 0); }

void TurnHandOver::passTurn(bool isUserTurn, HandOverKind kind) {
  // The kind is an unchecked index: a new enumerator needs kHandOverKinds raised with it, and a
  // name in handOverName, which otherwise gives "?". The count goes up even when no board is
  // there.
  ++counts_.get().byKind[static_cast<std::size_t>(kind)];
  Passed.raise(isUserTurn, kind);
  if (auto* board = CardGenerator::Instance.get()) {
    board->checkeTurn(isUserTurn);
    return;
  }
  if (auto* engine = platform::Engine::current())
    engine->log().warning("Turn hand-over: no CardGenerator in the scene");
}

}  // namespace game

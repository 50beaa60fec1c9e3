/*
 * Steps through the hints as a small state machine driven by onFrame. The arrow hint comes first
 * and holds back the rest; then the code waits for the player's first open turn, and showBoardHint
 * walks the list until its end clears active_. Taps are noticed by comparing the input's running
 * count with the last one seen, so no tap is consumed.
 */
#include "match/first_match_hints.h"

#include "match/card_generator.h"
#include "match/game_management.h"
#include "match/turn_manager.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"

namespace game {

namespace {
void show(const platform::NodeRef& node, bool on) {
  if (auto* n = node.get(); n && n->activeSelf() != on) n->setActive(on);
}
}  // namespace

// Without a running engine this is false, so no hints are due.
bool FirstMatchHints::Pending() {
  auto* engine = platform::Engine::current();
  return engine && engine->store().getInt(HintsShownKey, 0) != 1;
}

void FirstMatchHints::SetPending(bool pending) {
  auto* engine = platform::Engine::current();
  if (!engine) return;
  engine->store().setInt(HintsShownKey, pending ? 0 : 1);
  engine->store().save();
}

void FirstMatchHints::onStart() {
  show(arrowHint, false);
  for (const auto& h : boardHints) show(h, false);
  active_ = Allowed && !GameManagement::AutoPlayPlayer && Pending();
  if (!active_) return;
  // Taps delivered before this point must not dismiss the first hint.
  taps_ = engine().input().tapsDelivered();
  if (auto* dial = arrowDial.get(); dial && dial->activeInHierarchy()) {
    show(arrowHint, true);
    arrowShown_ = true;
  }
}

void FirstMatchHints::onFrame(float dt) {
  if (!active_) return;
  const int taps = engine().input().tapsDelivered();
  const bool tapped = taps != taps_;
  taps_ = taps;
  shownFor_ += dt;

  if (arrowShown_) {
    const auto* dial = arrowDial.get();
    if (tapped || !dial || !dial->activeInHierarchy() || shownFor_ >= arrowHintSeconds) {
      show(arrowHint, false);
      arrowShown_ = false;
    }
    return;
  }
  if (boardIndex_ < 0) {
    // The player's first turn: the turn is open, and the arrow's dial has gone.
    const auto* turns = TurnManager::Instance.get();
    const auto* dial = arrowDial.get();
    if (GameManagement::UserTurn && turns && turns->timerRunning() && !(dial && dial->activeInHierarchy())) {
      // Stored before the first board hint appears, so a match left halfway through the hints does
      // not bring them back.
      SetPending(false);
      showBoardHint(0);
    }
    return;
  }
  if (boardIndex_ < static_cast<int>(boardHints.size()) && (tapped || shownFor_ >= hintSeconds))
    showBoardHint(boardIndex_ + 1);
}

void FirstMatchHints::showBoardHint(int index) {
  if (boardIndex_ >= 0 && boardIndex_ < static_cast<int>(boardHints.size())) show(boardHints[boardIndex_], false);
  boardIndex_ = index;
  // The clock also ran during the wait for the first turn; without this reset the first hint could
  // vanish on the next frame.
  shownFor_ = 0;
  if (index < static_cast<int>(boardHints.size())) show(boardHints[index], true);
  else active_ = false;
  // The default of -1 never matches, as index starts at 0.
  if (index == coveredCardHint) pointAtCoveredCard();
}

void FirstMatchHints::pointAtCoveredCard() {
  auto* pointer = coveredCardPointer.get();
  auto* rect = pointer ? pointer->get<platform::UiRect>() : nullptr;
  const auto* board = CardGenerator::Instance.get();
  if (!rect || !board) return;
  for (const auto& b : board->cardButtons) {
    const auto* button = b.get();
    if (!button || button->interactable()) continue;
    // The pointer hangs from the hint's centre; both positions are canvas points.
    const float hintX = pointer->parent() ? pointer->parent()->position().x : 0.0f;
    // With the button at x 700 and the hint's centre at 540, the pointer goes to 160; its height
    // is kept.
    rect->setAnchoredPosition({button->node().position().x - hintX, rect->anchoredPosition().y});
    return;
  }
}

}  // namespace game

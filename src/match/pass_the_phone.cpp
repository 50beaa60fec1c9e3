/*
 * Two subscriptions drive one cover node: a turn that passes may raise it, and a decided match
 * takes it down. No separate flag is kept, so shown() reads the node itself and a missing cover
 * counts as not shown.
 */
#include "match/pass_the_phone.h"

#include "match/card_generator.h"
#include "match/match_referee.h"
#include "match/match_seats.h"
#include "match/turn_hand_over.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/services/key_value_store.h"
#include "platform/ui/ui_text.h"

#include <string>

namespace game {

void PassThePhone::onCreate() {
  passed_ = TurnHandOver::Passed.subscribe([this](bool userTurn, HandOverKind) { turnPassed(userTurn); });
  // A hand-over that ends the match opens the result screen, which the cover must not hide.
  decided_ = MatchReferee::Decided.subscribe([this](const MatchDecision&) { hide(); });
}

void PassThePhone::turnPassed(bool leftTurn) {
  if (!MatchSeats::RightByTaps || CardGenerator::turnsClosed()) return;
  // Read again at each hand-over, so a changed setting counts from the next one; a key never
  // stored reads as 0, which is off.
  if (engine().store().getInt(MatchSeats::HandOverScreenKey, 0) != 1) return;
  if (auto* t = caption.get())
    t->setText(std::string("Pass the phone to ") + MatchSeats::sideName(leftTurn) + "\n\nTap to go on");
  if (auto* c = cover.get()) c->setActive(true);
}

void PassThePhone::hide() {
  if (auto* c = cover.get()) c->setActive(false);
}

bool PassThePhone::shown() const {
  const auto* c = cover.get();
  return c && c->activeSelf();
}

}  // namespace game

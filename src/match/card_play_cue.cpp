#include "match/card_play_cue.h"

#include "feedback/audio_manager.h"
#include "match/card_script.h"
#include "match/game_management.h"
#include "match/match_seats.h"
#include "match/turn_manager.h"
#include "platform/core/node.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

#include <algorithm>

#include <cmath>
#include <numbers>

namespace game {

void CardPlayCue::onStart() {
  auto* card = node().get<CardScript>();
  auto* button = card ? card->CardBtn.get() : nullptr;
  if (!button) return;
  const auto self = ref<CardPlayCue>();
  // A covered card does not take the tap at all; the button hands it here instead.
  button->addRefusedTapHandler([self] {
    if (auto* c = self.get()) c->refuse();
  });
  // A card tapped out of turn takes the tap and ignores it. This handler was added after the
  // board's, so it sees whether that tap played the card.
  const auto cardRef = node().getRef<CardScript>();
  button->addTapHandler([self, cardRef] {
    auto* c = self.get();
    auto* s = cardRef.get();
    if (c && s && !s->played()) c->refuse();
  });
}

bool CardPlayCue::playableNow() const {
  const auto* card = node().get<CardScript>();
  const auto* button = card ? card->CardBtn.get() : nullptr;
  if (!button || card->played() || !button->acceptsTaps() || !MatchSeats::tapTurnOpen()) return false;
  const auto* turns = TurnManager::Instance.get();
  return turns && turns->timerRunning();
}

void CardPlayCue::onFrame(float dt) {
  if (auto* d = dimmer.get()) {
    const auto* card = node().get<CardScript>();
    const bool played = card && card->played();
    // A played card shrinks away as it is; dimming it would read as "refused". Before the
    // first turn (the player's flag is up, no timer runs yet) the arrow's own shade lies
    // over the board. Otherwise the card is dimmed unless a tap would play it; the
    // button's own checks (which walk its parents) are left for the one case they decide.
    bool dim = false;
    if (!played) {
      const auto* turns = TurnManager::Instance.get();
      const bool running = turns && turns->timerRunning();
      const bool beforeFirstTurn = GameManagement::UserTurn && !running;
      if (!beforeFirstTurn) {
        const auto* button = card ? card->CardBtn.get() : nullptr;
        dim = !(MatchSeats::tapTurnOpen() && button && button->acceptsTaps());
      }
    }
    if (d->node().activeSelf() != dim) d->node().setActive(dim);
    if (dim) {
      // A covered card answers a tap as plainly as one out of turn: under its darker shade
      // the swing of its number would hardly show, so the shade lifts to the lighter one
      // while it shakes.
      const auto* button = card ? card->CardBtn.get() : nullptr;
      const bool covered = button && !button->interactable();
      d->setAlpha(covered && shakeLeft_ <= 0 ? coveredAlpha : waitingAlpha);
    }
  }
  if (shakeLeft_ <= 0) return;
  shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
  const float t = shakeSeconds - shakeLeft_;
  const float fade = shakeSeconds > 0 ? shakeLeft_ / shakeSeconds : 0;
  placeParts(shakeLeft_ > 0 ? std::sin(t * shakeFrequency * 2 * std::numbers::pi_v<float>) * shakeDistance * fade : 0);
}

void CardPlayCue::refuse() {
  shakeLeft_ = shakeSeconds;
  if (auto* audio = AudioManager::instance.get()) audio->PlayAnyAudio(refusedClip);
}

void CardPlayCue::placeParts(float offset) {
  for (auto& part : shakeParts)
    if (auto* r = part.get()) r->setAnchoredPosition({offset, r->anchoredPosition().y});
}

}  // namespace game

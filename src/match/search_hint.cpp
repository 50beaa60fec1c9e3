/*
 * A tap packs the playable cards into a question for the seated search and keeps the ticket it
 * returns. The frame step polls that ticket, takes the answered board position and lays the ring
 * over the card found there. The ticket stays after its answer, so a second tap in the same turn
 * asks nothing; the first frame outside the player's turn drops both ticket and position.
 */
#include "match/search_hint.h"

#include "match/card_generator.h"
#include "match/card_script.h"
#include "match/game_management.h"
#include "platform/core/node.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

#include <cmath>

namespace game {

void SearchHint::onStart() {
  const bool seated = static_cast<bool>(CardChooserSeat::Hint.get());
  if (auto* b = button.get()) {
    b->node().setActive(seated);
    platform::Ref<SearchHint> self = ref<SearchHint>();
    b->addTapHandler([self] {
      if (auto* h = self.get()) h->ask();
    });
  }
  showRing(false);
}

void SearchHint::ask() {
  if (!GameManagement::UserTurn || ticket_) return;
  const HintAsk& hint = CardChooserSeat::Hint.get();
  auto* board = CardGenerator::Instance.get();
  if (!hint || !board) return;
  CardChoice choice;
  for (const auto& ref : board->cardButtons) {
    auto* b = ref.get();
    // Cards on their way out or not open to a tap are left out. Positions and ids are pushed in
    // pairs, so the same index means the same card in both lists; a button without a CardScript
    // gets id 0.
    if (!b || b->node().destroying() || !b->interactable()) continue;
    const CardScript* card = b->node().get<CardScript>();
    choice.positions.push_back(board->positionOf(b->node()));
    choice.ids.push_back(card ? card->CardId : 0);
  }
  if (choice.positions.empty()) return;
  // An empty ticket leaves the caption alone and lets the next tap ask again.
  ticket_ = hint(choice);
  if (auto* t = caption.get(); t && ticket_) t->setText("Thinking...");
}

void SearchHint::onFrame(float dt) {
  // A hint belongs to the turn it was asked in.
  if (!GameManagement::UserTurn) {
    if (ringed_ >= 0 || ticket_) {
      ticket_.reset();
      ringed_ = -1;
      showRing(false);
      if (auto* t = caption.get()) t->setText("Hint");
    }
    return;
  }
  // The flag is loaded with acquire before the position is read, so a position written ahead of a
  // release store of the flag is seen whole.
  if (ticket_ && ticket_->ready.load(std::memory_order_acquire)) {
    ringed_ = ticket_->position.load();
    if (auto* t = caption.get()) t->setText("Hint");
  }
  auto* board = CardGenerator::Instance.get();
  // Looked up again each frame, so the ring follows a card that moves and goes away once the card
  // is gone or can't be tapped.
  auto button = board && ringed_ >= 0 ? board->cardAt(ringed_) : platform::Ref<platform::UiButton>{};
  auto* mark = ring.get();
  auto* markRect = mark ? mark->get<platform::UiRect>() : nullptr;
  const auto* cardRect = button ? button->node().get<platform::UiRect>() : nullptr;
  if (!markRect || !cardRect || !button->interactable()) {
    showRing(false);
    return;
  }
  // A slow breath of the ring's size, so the eye finds it; looks only.
  pulse_ = std::fmod(pulse_ + dt, 1.2f);
  // The factor swings between 0.5 and 1 every 1.2 seconds: a margin of 26 adds 13 to 26 units to
  // the card's width and height.
  const float grow = ringMargin * (0.75f + 0.25f * std::sin(pulse_ / 1.2f * 6.2831853f));
  const platform::Vec3 at = button->node().position();
  markRect->setAnchoredPosition({at.x, at.y});
  markRect->setSizeDelta(cardRect->size() * button->node().localScale().x + platform::Vec2{grow, grow});
  showRing(true);
}

void SearchHint::showRing(bool shown) {
  if (auto* n = ring.get(); n && n->activeSelf() != shown) n->setActive(shown);
}

}  // namespace game

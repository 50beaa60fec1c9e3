#include "match/card_hold_info.h"

#include "match/card_script.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace game {

void CardHoldInfo::onStart() { hide(); }

void CardHoldInfo::hide() {
  shownCard_ = 0;
  if (auto* p = panel.get(); p && p->activeSelf()) p->setActive(false);
}

void CardHoldInfo::onFrame(float) {
  const platform::UiButton* button = engine().input().explained();
  const platform::Node* cardNode = button ? &button->node() : nullptr;
  const auto* card = cardNode ? cardNode->get<CardScript>() : nullptr;
  const auto* cardRect = cardNode ? cardNode->get<platform::UiRect>() : nullptr;
  auto* p = panel.get();
  auto* rect = p ? p->get<platform::UiRect>() : nullptr;
  if (!card || !cardRect || !rect || !describe || cardNode->destroying()) {
    hide();
    return;
  }
  if (card->CardId != shownCard_) {
    shownCard_ = card->CardId;
    if (auto* w = words.get()) w->setText(describe(card->CardId));
  }
  // Canvas points, as the panel hangs from a node over the whole canvas.
  const platform::Vec3 at = cardNode->position();
  const float cardHalf = cardRect->size().y * cardNode->localScale().y * 0.5f;
  const float offset = cardHalf + gap + rect->size().y * 0.5f;
  // Over the board's middle, as wide as the board: it stays on screen whichever card it is.
  const auto* boardNode = board ? &board->node() : nullptr;
  const float x = boardNode ? boardNode->position().x : at.x;
  rect->setAnchoredPosition({x, card->CarLayer <= 1 ? at.y - offset : at.y + offset});
  if (!p->activeSelf()) p->setActive(true);
}

}  // namespace game

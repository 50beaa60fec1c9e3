/*
 * Writes words for each applied card, then compares the text every frame: the first text that
 * differs was written elsewhere and ends the takeover.
 */
#include "match/action_caption.h"

#include "match/match_tower.h"
#include "platform/ui/ui_text.h"

namespace game {

void ActionCaption::onEnable() {
  applied_ = MatchTower::CardApplied.subscribe([this](int cardId, bool isEnemy, bool addsFloor) {
    auto* text = caption.get();
    if (!text || !describe) return;
    std::string words = describe(cardId, isEnemy, addsFloor);
    if (words.empty()) return;
    if (actionFontSize) {
      // Saved only for the first caption in a row; a second card's caption would otherwise save
      // the action size as the turn's.
      if (written_.empty()) turnFontSize_ = text->fontSize();
      text->setFontSize(actionFontSize(words));
    }
    written_ = words;
    text->setText(std::move(words));
  });
}

void ActionCaption::onFrame(float) {
  if (written_.empty()) return;
  auto* text = caption.get();
  if (text && text->text() == written_) return;
  if (text && turnFontSize_ > 0) text->setFontSize(turnFontSize_);
  written_.clear();
}

void ActionCaption::onDisable() { applied_.disconnect(); }

}  // namespace game

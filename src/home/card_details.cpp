/*
 * Shows one card of the training list and reports its taps back to that list. UpdateDetails stores
 * the index first, because both the tap and the counter lookup use it; the counter then decides
 * the stars, the label and whether the button takes taps.
 */
#include "home/card_details.h"

#include "home/upgrade_script.h"
#include "platform/core/node.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace game {

void CardDetails::onCreate() {
  if (auto* b = CardBtn.get()) {
    // The handler holds a checked reference, so a tap after this entry is gone does nothing.
    const auto self = ref<CardDetails>();
    b->addTapHandler([self] {
      if (auto* d = self.get()) d->OnCardClick();
    });
  }
}

void CardDetails::OnCardClick() {
  if (auto* list = UpgradeScript::instance.get()) list->SelectCard(CardNum);
}

void CardDetails::UpdateDetails(const std::string& cardsprite, int cardnum) {
  CardSprite = cardsprite;
  CardNum = cardnum;
  if (auto* image = CardImage.get()) image->setSprite(CardSprite);
  UpdatePriceStars();
}

void CardDetails::UpdatePriceStars() {
  auto* list = UpgradeScript::instance.get();
  // Without a list the counter reads as 0.
  const int v = list ? list->GetCardUpgradeVal(CardNum) : 0;
  SetStar(v);
  const bool max = v >= UpgradeScript::maxCounter;
  if (auto* b = CardBtn.get()) b->setInteractable(!max);
  // Training takes no coins: a price here would read as one.
  if (auto* label = UpdgradeValueText.get()) label->setText(max ? "MAX" : "FREE");
}

void CardDetails::SetStar(int num) {
  for (auto& star : AllStars)
    if (auto* s = star.get()) s->setActive(false);
  // The bound is inclusive: counter 0 lights one star, counter 2 three, as far as there are stars.
  for (int i = 0; i <= num && i < static_cast<int>(AllStars.size()); ++i)
    if (auto* s = AllStars[i].get()) s->setActive(true);
}

void CardDetails::SelectCard(bool val) {
  if (auto* img = CardSelectedImage.get()) img->node().setActive(val);
}

}  // namespace game

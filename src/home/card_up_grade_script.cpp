/*
 * Shows a card's stored level as stars and a price, and reads that price back from the label. The
 * label is therefore data as well as display: the list takes the cost of an upgrade from it, and
 * "MAX" means nothing is left to buy. After a purchase the list stores the new level and calls
 * CheckUpgradeCardStar to redraw.
 */
#include "home/card_up_grade_script.h"

#include "home/upgration_script.h"
#include "match/game_management.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_text.h"

#include <charconv>

namespace game {

std::string cardLevelKey(int cardId) { return "Card" + std::to_string(cardId) + "_Level"; }

void CardUpGradeScript::onStart() {
  if (auto* face = FaceNumber.get()) face->setText(std::to_string(CardNumber));
  CheckUpgradeCardStar();
}

std::optional<int> CardUpGradeScript::labelPrice() const {
  auto* label = Coins.get();
  if (!label) return std::nullopt;
  const std::string& s = label->text();
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be a number: "600" gives 600, while "MAX", "600$" and an empty label give
  // no price.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

bool CardUpGradeScript::labelIsMax() const {
  auto* label = Coins.get();
  return label && label->text() == "MAX";
}

int CardUpGradeScript::shownStars() const {
  int n = 0;
  for (const auto& star : UpgradeStar)
    if (star && star->activeSelf()) ++n;
  return n;
}

// Compares the price now on the label with the balance, so a purchase must redraw before it takes
// the coins.
void CardUpGradeScript::CheckUpgradeCardStar() {
  // An entry whose price is beyond the balance keeps what it shows.
  if (const auto price = labelPrice(); price && *price > GameManagement::GetCurrentCoins()) return;
  CardLevel = engine().store().getInt(cardLevelKey(CardNumber), 0);
  // Stars are only switched on here, and no more than the entry has.
  const int stars = std::min<int>(CardLevel, static_cast<int>(UpgradeStar.size()));
  for (int i = 0; i < stars; ++i)
    if (auto* star = UpgradeStar[i].get()) star->setActive(true);
  auto* label = Coins.get();
  if (!label || CardLevel < 1) return;  // level 0 has no price entry; the label stays
  // Level 1 reads index 0 (400) and level 3 index 2 (800); levels above 5 stay at index 4.
  const int index = std::min<int>(CardLevel, static_cast<int>(CardUpgradationPrices.size())) - 1;
  label->setText(std::to_string(CardUpgradationPrices[index]));
  if (CardLevel >= UpgrationScript::maxLevel) label->setText("MAX");
}

void CardUpGradeScript::SelectImg() {
  if (auto* n = SelectedImg.get()) n->setActive(true);
}

void CardUpGradeScript::DeSelectImg() {
  if (auto* n = SelectedImg.get()) n->setActive(false);
}

void CardUpGradeScript::OnCardClick() {
  if (auto* list = UpgrationScript::Instance.get()) list->OnCardSelected(*this);
}

}  // namespace game

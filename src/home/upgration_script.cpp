/*
 * Builds one entry per listed card, keeps one of them selected and sells it its next level for
 * coins. The store holds the levels, while price and top-level state are read from the entry's
 * labels. Choosing an entry sets the button's state and the answer line; a tap on the open button
 * pays through GameManagement, whose callback raises the level, and then button and line are set
 * again. A refused tap only explains itself.
 */
#include "home/upgration_script.h"

#include "feedback/audio_manager.h"
#include "home/card_up_grade_script.h"
#include "match/game_management.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

void UpgrationScript::onCreate() {
  if (auto* other = Instance.get(); other && other != this) {
    world().destroy(node());
    return;
  }
  Instance = ref<UpgrationScript>();
}

void UpgrationScript::onStart() {
  if (Instance.get() != this) return;  // a second list, on its way out
  InitializeCardLevels();
  auto& store = engine().store();
  auto* parent = SetTarget.get();
  // Three sprites give entries for cards 1 and 2. A failed entry is skipped, so a place in
  // entries_ is the card id minus one only when none failed.
  for (int n = 1; n < static_cast<int>(sprites.size()); ++n) {
    if (entryTemplate.empty()) break;
    platform::Node* node = world().instantiate(entryTemplate, parent).get();
    auto* entry = node ? node->get<CardUpGradeScript>() : nullptr;
    if (!entry) continue;
    if (auto* image = entry->CardSprite.get()) image->setSprite(sprites[n]);
    entry->CardNumber = n;
    entry->CardLevel = store.getInt(cardLevelKey(n), 1);
    node->setLocalScale({1, 1, 1});
    node->setLocalPosition({0, 0, 0});
    entries_.push_back(node->getRef<CardUpGradeScript>());
  }
  if (auto* b = UpgradeCardBtn.get()) {
    // The handlers hold a reference, not a bare pointer, so a tap that finds the list gone does
    // nothing.
    const auto self = ref<UpgrationScript>();
    b->addTapHandler([self] {
      if (auto* list = self.get()) list->UpgradeCard();
    });
    b->addRefusedTapHandler([self] {
      if (auto* list = self.get()) list->ExplainShut();
    });
  }
}

void UpgrationScript::InitializeCardLevels() {
  auto& store = engine().store();
  // Only absent levels are set to 1, so bought levels survive the next start.
  for (int n = 1; n < static_cast<int>(sprites.size()); ++n)
    if (!store.hasKey(cardLevelKey(n))) store.setInt(cardLevelKey(n), 1);
  store.save();
}

void UpgrationScript::OnCardSelected(CardUpGradeScript& clickedCard) {
  // A card at the top level is selected too: the shut button and the answer line say so,
  // where a tap that changed nothing would leave the player guessing.
  if (!clickedCard.labelPrice() && !clickedCard.labelIsMax()) return;
  // A second tap on the chosen entry must not deselect it.
  if (auto* previous = currentlySelectedCard.get(); previous && previous != &clickedCard) previous->DeSelectImg();
  currentlySelectedCard = clickedCard.ref<CardUpGradeScript>();
  cardUpGradeScript = currentlySelectedCard;
  clickedCard.SelectImg();
  followSelection();
  say(upgradeAnswer());
}

void UpgrationScript::UpgradeCard() {
  auto* card = currentlySelectedCard.get();
  if (!card) {
    engine().log().info("plase Select Card");
    say(upgradeAnswer());
    return;
  }
  if (auto* audio = AudioManager::instance.get()) audio->OnUpgradeBtn();
  const auto price = card->labelPrice();
  // The price must be known before it is read below; this exit leaves the answer line as it was.
  if (card->labelIsMax() || !price) return;
  if (GameManagement::GetCurrentCoins() < *price) {
    engine().log().warning("Not enough coins to perform this operation.");
    say(upgradeAnswer());
    return;
  }
  // The level and its price are one purchase: the payment saves both at once.
  const int cardNumber = card->CardNumber;
  // Paying comes first: the button state and the level read below depend on the new balance and
  // the stored level.
  GameManagement::MinusCoins(*price, [this, cardNumber] { UpgradeCardLevel(cardNumber); });
  followSelection();
  const int level = engine().store().getInt(cardLevelKey(cardNumber), 1);
  say(fmt::format("Card {} is level {} now: {} stars on it in battle.", cardNumber, level, level));
}

void UpgrationScript::followSelection() {
  auto* b = UpgradeCardBtn.get();
  const auto* card = currentlySelectedCard.get();
  if (!b || !card) return;
  const auto price = card->labelPrice();
  // At a price of 100, a balance of 101 opens the button and 100 leaves it shut.
  b->setInteractable(price && !card->labelIsMax() && *price < GameManagement::GetCurrentCoins());
}

void UpgrationScript::say(const std::string& line) {
  if (auto* answer = Answer.get()) answer->setText(line);
}

std::string UpgrationScript::upgradeAnswer() const {
  const auto* card = currentlySelectedCard.get();
  if (!card) return "Tap a card to choose it, then UPGRADE.";
  const auto price = card->labelPrice();
  if (card->labelIsMax() || !price)
    return fmt::format("Card {} is at the top level: {} stars.", card->CardNumber, maxLevel);
  // The button opens only while the balance is more than the price.
  const int coins = GameManagement::GetCurrentCoins();
  // At a price of 100 and a balance of 70 this says 31 more to go (100 - 70 + 1), because the
  // balance must pass the price, not just meet it.
  if (*price >= coins)
    return fmt::format("Card {} needs more than {} coins: {} more to go.", card->CardNumber, *price, *price - coins + 1);
  return fmt::format("{} coins: one more star on card {}.", *price, card->CardNumber);
}

void UpgrationScript::ExplainShut() {
  say(upgradeAnswer());
  if (auto* audio = AudioManager::instance.get()) audio->PlayAnyAudio(refusedClip);
}

void UpgrationScript::UpgradeCardLevel(int cardIndex) {
  auto& store = engine().store();
  // A stored 4 becomes 5, and 5 stays 5.
  const int level = std::min(store.getInt(cardLevelKey(cardIndex), 1) + 1, maxLevel);
  store.setInt(cardLevelKey(cardIndex), level);
  engine().log().info("Card " + std::to_string(cardIndex) + " upgraded to level " + std::to_string(level));
  if (auto* card = currentlySelectedCard.get()) card->CheckUpgradeCardStar();
}

}  // namespace game

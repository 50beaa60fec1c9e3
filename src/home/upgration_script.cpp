#include "home/upgration_script.h"

#include "feedback/audio_manager.h"
#include "home/card_up_grade_script.h"
#include "match/game_management.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"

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
    const auto self = ref<UpgrationScript>();
    b->addTapHandler([self] {
      if (auto* list = self.get()) list->UpgradeCard();
    });
  }
}

void UpgrationScript::InitializeCardLevels() {
  auto& store = engine().store();
  for (int n = 1; n < static_cast<int>(sprites.size()); ++n)
    if (!store.hasKey(cardLevelKey(n))) store.setInt(cardLevelKey(n), 1);
  store.save();
}

void UpgrationScript::OnCardSelected(CardUpGradeScript& clickedCard) {
  const auto price = clickedCard.labelPrice();
  if (!price) return;  // "MAX": nothing left to buy
  if (auto* b = UpgradeCardBtn.get()) b->setInteractable(*price < GameManagement::GetCurrentCoins());
  if (auto* previous = currentlySelectedCard.get(); previous && previous != &clickedCard) previous->DeSelectImg();
  currentlySelectedCard = clickedCard.ref<CardUpGradeScript>();
  cardUpGradeScript = currentlySelectedCard;
  clickedCard.SelectImg();
}

void UpgrationScript::UpgradeCard() {
  auto* card = currentlySelectedCard.get();
  if (!card) {
    engine().log().info("plase Select Card");
    return;
  }
  if (auto* audio = AudioManager::instance.get()) audio->OnUpgradeBtn();
  const auto price = card->labelPrice();
  if (card->labelIsMax() || !price) return;
  if (GameManagement::GetCurrentCoins() < *price) {
    engine().log().warning("Not enough coins to perform this operation.");
    return;
  }
  // The level and its price are one purchase: the payment saves both at once.
  const int cardNumber = card->CardNumber;
  GameManagement::MinusCoins(*price, [this, cardNumber] { UpgradeCardLevel(cardNumber); });
  if (const auto next = card->labelPrice(); next && !card->labelIsMax())
    if (auto* b = UpgradeCardBtn.get()) b->setInteractable(*next < GameManagement::GetCurrentCoins());
}

void UpgrationScript::UpgradeCardLevel(int cardIndex) {
  auto& store = engine().store();
  const int level = std::min(store.getInt(cardLevelKey(cardIndex), 1) + 1, maxLevel);
  store.setInt(cardLevelKey(cardIndex), level);
  engine().log().info("Card " + std::to_string(cardIndex) + " upgraded to level " + std::to_string(level));
  if (auto* card = currentlySelectedCard.get()) card->CheckUpgradeCardStar();
}

}  // namespace game

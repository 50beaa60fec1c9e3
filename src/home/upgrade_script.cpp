/*
 * Builds the list of upgrade counters and handles selecting and raising them. onCreate makes an
 * entry for each picture; an entry's tap comes back to SelectCard, and the upgrade button raises
 * the selected counter and has that entry redraw. Counters live only in the store, so entries read
 * them again through the registered instance.
 */
#include "home/upgrade_script.h"

#include "home/card_details.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"

namespace game {

namespace {
std::string counterKey(int index) { return "card_" + std::to_string(index) + "_upgrade"; }
}  // namespace

void UpgradeScript::onCreate() {
  // Must come before the entries are filled: they read their counters through this instance and
  // would all show counter 0 without it.
  instance = ref<UpgradeScript>();
  auto* parent = AllCardsParent.get();
  if (!parent) return;
  for (platform::Node* child : parent->children()) world().destroy(*child);
  if (entryTemplate.empty()) return;
  for (int i = 0; i < static_cast<int>(CardSprties.size()); ++i) {
    platform::Node* node = world().instantiate(entryTemplate, parent).get();
    auto* entry = node ? node->get<CardDetails>() : nullptr;
    if (!entry) continue;
    entry->UpdateDetails(CardSprties[i], i);
    AllCards.push_back(node->getRef<CardDetails>());
  }
}

// An index outside the list clears the marks and selects nothing; OnUpgradeBtnClick then ignores
// its tap.
void UpgradeScript::SelectCard(int cardnum) {
  for (auto& card : AllCards)
    if (auto* c = card.get()) c->SelectCard(false);
  if (cardnum >= 0 && cardnum < static_cast<int>(AllCards.size()))
    if (auto* c = AllCards[cardnum].get()) c->SelectCard(true);
  CurrentSelectedCard = cardnum;
}

void UpgradeScript::OnUpgradeBtnClick() {
  if (CurrentSelectedCard < 0 || CurrentSelectedCard >= static_cast<int>(AllCards.size())) return;
  SetCardUpgradeVal(CurrentSelectedCard, GetCardUpgradeVal(CurrentSelectedCard) + 1);
  if (auto* c = AllCards[CurrentSelectedCard].get()) c->UpdatePriceStars();
}

int UpgradeScript::GetCardUpgradeVal(int num) { return engine().store().getInt(counterKey(num), 0); }

void UpgradeScript::SetCardUpgradeVal(int cardnum, int upgradenum) { engine().store().setInt(counterKey(cardnum), upgradenum); }

}  // namespace game

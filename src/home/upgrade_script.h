// The training counter list: one entry per picture, each with its own counter in the store
// ("card_" + index + "_upgrade"), shown as stars and the word "FREE" (or "MAX" at the top).
// Raising a counter costs no coins, and nothing else in the game reads it, so the menu calls
// it a free counter rather than showing a price.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/template.h"

#include <string>
#include <vector>

namespace game {

class CardDetails;

class UpgradeScript : public platform::Component {
 public:
  static inline const platform::StaticRef<UpgradeScript> instance;
  static constexpr int maxCounter = 5;  // "MAX" from here on

  platform::Template entryTemplate;  // carries a CardDetails on its root
  platform::NodeRef AllCardsParent;
  std::vector<platform::Ref<CardDetails>> AllCards;
  std::vector<std::string> CardSprties;
  int CurrentSelectedCard = 0;

  void onCreate() override;

  void SelectCard(int cardnum);
  void OnUpgradeBtnClick();
  int GetCardUpgradeVal(int num);
  void SetCardUpgradeVal(int cardnum, int upgradenum);
};

}  // namespace game

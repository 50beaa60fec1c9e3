// The card-level upgrade list of the home screen's upgrade menu: one entry per card with its
// picture, stars and next price; the player selects an entry and buys its next level.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/template.h"

#include <string>
#include <vector>

namespace platform {
class UiButton;
}  // namespace platform

namespace game {

class CardUpGradeScript;

class UpgrationScript : public platform::Component {
 public:
  static inline const platform::StaticRef<UpgrationScript> Instance;
  static constexpr int maxLevel = 5;

  std::vector<std::string> sprites;  // card pictures by card id; entry 0 is not listed
  platform::NodeRef SetTarget;       // a layout container
  platform::Template entryTemplate;  // carries a CardUpGradeScript on its root
  platform::Ref<CardUpGradeScript> currentlySelectedCard;
  platform::Ref<CardUpGradeScript> cardUpGradeScript;  // always the same entry as above
  platform::Ref<platform::UiButton> UpgradeCardBtn;

  void onCreate() override;
  void onStart() override;

  void InitializeCardLevels();
  void OnCardSelected(CardUpGradeScript& clickedCard);
  void UpgradeCard();
  // Sets the card's next level in the store and shows it; the payment that buys it saves it
  // (UpgradeCard), so that the level is never on disk without its price paid.
  void UpgradeCardLevel(int cardIndex);

  // The entries in card-id order, as built.
  [[nodiscard]] const std::vector<platform::Ref<CardUpGradeScript>>& entries() const { return entries_; }

 private:
  std::vector<platform::Ref<CardUpGradeScript>> entries_;
};

}  // namespace game

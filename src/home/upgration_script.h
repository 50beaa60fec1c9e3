// The card-level upgrade list of the home screen's upgrade menu: one entry per card with its
// picture, stars and next price; the player selects an entry and buys its next level. A level
// is a star on the card in battle and changes nothing else. The upgrade button is open only
// for a selected card below the top level whose price is less than the balance; a tap on it
// while shut plays the refused sound and the answer line says why.
#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/template.h"

#include <string>
#include <vector>

namespace platform {
class UiButton;
class UiText;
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
  platform::Ref<platform::UiText> Answer;  // one line that answers the player's last tap
  platform::ClipRef refusedClip;           // a tap on the shut upgrade button

  void onCreate() override;
  void onStart() override;

  void InitializeCardLevels();
  void OnCardSelected(CardUpGradeScript& clickedCard);
  void UpgradeCard();
  // Sets the card's next level in the store and shows it; the payment that buys it saves it
  // (UpgradeCard), so that the level is never on disk without its price paid.
  void UpgradeCardLevel(int cardIndex);
  // The answer to a tap on the shut upgrade button: why it is shut, with the refused sound.
  void ExplainShut();
  // What the answer line says for the selection: why the upgrade button is shut (no card
  // chosen, the top level, or how many coins are missing), or what it buys while open.
  [[nodiscard]] std::string upgradeAnswer() const;

  // The entries in card-id order, as built.
  [[nodiscard]] const std::vector<platform::Ref<CardUpGradeScript>>& entries() const { return entries_; }

 private:
  // Opens or shuts the upgrade button for the selected card by the balance and its price.
  void followSelection();
  void say(const std::string& line);
  std::vector<platform::Ref<CardUpGradeScript>> entries_;
};

}  // namespace game

// One entry of the card-level upgrade list: the card's picture, its level stars and the
// price of its next level. The list selects it when it is tapped.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class UiImage;
class UiText;
}  // namespace platform

namespace game {

class CardUpGradeScript : public platform::Component {
 public:
  platform::Ref<platform::UiImage> CardSprite;
  int CardNumber = 0;
  int CardLevel = 0;
  platform::Ref<platform::UiText> Coins;  // the next level's price in decimal, or "MAX"
  platform::NodeRef SelectedImg;
  std::vector<platform::NodeRef> UpgradeStar;
  std::array<int, 5> CardUpgradationPrices{400, 600, 800, 1000, 1200};  // by level - 1
  // The number printed on the face, as on the battle's cards; optional.
  platform::Ref<platform::UiText> FaceNumber;

  void onStart() override;

  void CheckUpgradeCardStar();
  void SelectImg();
  void DeSelectImg();
  void OnCardClick();

  // The price on the label; empty when it holds no number ("MAX").
  [[nodiscard]] std::optional<int> labelPrice() const;
  [[nodiscard]] bool labelIsMax() const;
  [[nodiscard]] int shownStars() const;
};

// The store key of a card's level: "Card" + id + "_Level".
std::string cardLevelKey(int cardId);

}  // namespace game

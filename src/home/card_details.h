// One entry of the training counter list: a picture, stars for its counter and "FREE" (the
// next step costs nothing), or "MAX" at the top. Tapping it selects it in the list.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <string>
#include <vector>

namespace platform {
class UiButton;
class UiImage;
class UiText;
}  // namespace platform

namespace game {

class CardDetails : public platform::Component {
 public:
  int CardNum = 0;  // index in the list
  std::string CardSprite;
  std::vector<platform::NodeRef> AllStars;
  platform::Ref<platform::UiButton> CardBtn;
  platform::Ref<platform::UiImage> CardImage;
  platform::Ref<platform::UiImage> CardSelectedImage;  // enabled while selected
  platform::Ref<platform::UiText> UpdgradeValueText;

  void onCreate() override;

  void OnCardClick();
  void UpdateDetails(const std::string& cardsprite, int cardnum);
  void UpdatePriceStars();
  void SetStar(int num);
  void SelectCard(bool val);
};

}  // namespace game

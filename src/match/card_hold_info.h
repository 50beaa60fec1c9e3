// What a card does, shown while the player holds a finger on it or rests the mouse on it
// (UiInput::explained: a hold plays nothing, a tap still plays the card). The line sits
// beside the card on the board: under a card of the top row, above any other, so it never
// covers the card it is about. Looks only; nothing of the match reads it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <functional>
#include <string>

namespace platform {
class UiRect;
class UiText;
}

namespace game {

class CardHoldInfo : public platform::Component {
 public:
  platform::NodeRef panel;  // centre-anchored on a node over the whole canvas
  platform::Ref<platform::UiText> words;
  platform::Ref<platform::UiRect> board;  // the card board's panel
  std::function<std::string(int)> describe;  // by card id
  float gap = 8;  // between the card and the panel, canvas points

  void onStart() override;
  void onFrame(float dt) override;

  // The card whose line shows, or 0.
  [[nodiscard]] int shownCard() const { return shownCard_; }

 private:
  void hide();
  int shownCard_ = 0;
};

}  // namespace game

// The turn banner's caption while a played card's action runs: what is happening ("Your
// mortar fires"), in the words the content gives for each card. The banner's turn captions
// are written by the board when a turn opens; this only fills the time in between.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

#include <functional>
#include <string>

namespace platform {
class UiText;
}

namespace game {

class ActionCaption : public platform::Component {
 public:
  platform::Ref<platform::UiText> caption;
  // The words for a card: its id, whether the enemy played it, whether it adds a floor.
  // An empty answer leaves the caption as it is.
  std::function<std::string(int cardId, bool isEnemy, bool addsFloor)> describe;
  // The words are longer than a turn's caption: they are set at the size this gives for
  // them, and the size the caption had comes back when the board writes the next turn's
  // caption. Unset keeps the caption's own size.
  std::function<float(const std::string& words)> actionFontSize;

  void onEnable() override;
  void onDisable() override;
  void onFrame(float dt) override;

 private:
  platform::Connection applied_;
  std::string written_;
  float turnFontSize_ = 0;
};

}  // namespace game

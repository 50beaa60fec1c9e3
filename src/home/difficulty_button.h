// The home screen's difficulty: a tap switches between Classic (the game's own enemy) and
// Hard (the look-ahead plays the enemy), saved at once; the caption says which is set.
#pragma once

#include "match/difficulty.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class UiButton;
class UiText;
}  // namespace platform

namespace game {

class DifficultyButton : public platform::Component {
 public:
  platform::Ref<platform::UiButton> button;
  platform::Ref<platform::UiText> caption;

  void onStart() override;

  [[nodiscard]] Difficulty current() const;
  void flip();

 private:
  void refresh();
};

}  // namespace game

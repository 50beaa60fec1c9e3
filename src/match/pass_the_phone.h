// Between the turns of two players on one device, a cover over the screen that says who plays
// next ("Pass the phone to RIGHT"); a tap anywhere takes it away. Shown only while the stored
// setting (MatchSeats::HandOverScreenKey) is on. The match goes on behind it, turn timer
// included: it is a courtesy of the screen, and a match plays the same with it or without it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class UiText;
}

namespace game {

class PassThePhone : public platform::Component {
 public:
  platform::NodeRef cover;  // hidden until a turn passes; takes the tap that hides it
  platform::Ref<platform::UiText> caption;

  void onCreate() override;
  // Shows the cover for the side whose turn opens, when the setting asks for it.
  void turnPassed(bool leftTurn);
  void hide();
  [[nodiscard]] bool shown() const;

 private:
  platform::Connection passed_;
  platform::Connection decided_;
};

}  // namespace game

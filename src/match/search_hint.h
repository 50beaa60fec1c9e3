// The battle's hint button: in the player's turn a tap asks the seated search which card it
// would play, and a ring then marks that card until the turn ends. It changes no rule (the
// player still taps) and the search runs apart from the frame, on numbers of its own, so a
// hint leaves the match exactly as it would have gone. Hidden where no search is seated.
#pragma once

#include "match/card_chooser.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <memory>

namespace platform {
class UiButton;
class UiText;
}  // namespace platform

namespace game {

class SearchHint : public platform::Component {
 public:
  platform::Ref<platform::UiButton> button;
  platform::Ref<platform::UiText> caption;
  platform::NodeRef ring;  // hangs from a node over the whole canvas
  float ringMargin = 26;

  void onStart() override;
  void onFrame(float dt) override;

  void ask();
  // The board position the ring marks, -1 while none does.
  [[nodiscard]] int ringedPosition() const { return ringed_; }

 private:
  void showRing(bool shown);
  std::shared_ptr<HintTicket> ticket_;
  int ringed_ = -1;
  float pulse_ = 0;
};

}  // namespace game

#include "platform/ui/ui_input.h"

#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/ui_button.h"

namespace platform {

void UiInput::dispatch(Vec2 screenSize) {
  layout_.layout(world_, screenSize);
  // A handler may queue further taps; they wait for the next frame.
  std::vector<Tap> taps;
  taps.swap(taps_);
  for (const Tap& tap : taps) {
    ++delivered_;
    const UiHit hit =
        tap.canvasSpace ? raycastUi(world_, tap.point) : raycastUiScreen(world_, tap.point, screenSize);
    if (hit.pressesButton()) {
      if (hit.button->press()) ++pressed_;
    } else if (hit.button) {
      hit.button->refuseTap();
    }
  }
}

}  // namespace platform

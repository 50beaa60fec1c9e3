/*
 * Moves the picture between its starting height and hoverDistance above it, and separately grows
 * it to 0.4 before calling IncreaseBtn on the home screen.
 */
#include "home/home_screen_img_hover.h"

#include "home/home_ui.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"

namespace game {

void HomeScreenImgHover::StartHoverEffect() {
  const float y = node().position().y;
  hoverTween = engine()
                   .tweens()
                   .moveYTo(node().ref(), y + hoverDistance, hoverDuration)
                   .setEase(platform::Ease::InOutSine)
                   .setLoops(-1, platform::LoopType::Yoyo);
}

void HomeScreenImgHover::IncreaseScale() {
  // Held as a reference because the home screen may be gone when the growth ends.
  const platform::Ref<HomeUI> home = homeui;
  engine().tweens().scaleTo(node().ref(), 0.4f, 1.5f).onComplete([home] {
    if (auto* h = home.get()) h->IncreaseBtn();
  });
}

}  // namespace game

// The floating hero picture of the home screen: it bobs up and down for ever and, once it
// has grown to its size, brings in the home screen's buttons.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween_handle.h"

namespace game {

class HomeUI;

class HomeScreenImgHover : public platform::Component {
 public:
  platform::Ref<HomeUI> homeui;
  float hoverDistance = 0.2f;  // how far it rises, in its space's units
  float hoverDuration = 1;     // seconds of one rise
  platform::TweenHandle hoverTween{};

  void onStart() override { StartHoverEffect(); }
  void StartHoverEffect();
  void IncreaseScale();
};

}  // namespace game

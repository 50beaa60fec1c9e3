// Lays a rect out one way on a portrait canvas and another on a landscape one: a card board
// along the bottom edge of a phone held upright moves to the side when it is turned.
//
// The placement applies at the start step and again whenever the canvas crosses
// `landscapeFrom` (its width over its height); in between the rect is left alone, so a
// tween that moves it is kept. The rect's size is not touched. Set both placements before
// the start step.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

struct RectPlacement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
};

class OrientationAnchors : public Component {
 public:
  RectPlacement portrait;
  RectPlacement landscape;
  float landscapeFrom = 1.0f;  // canvas width / height at which the landscape placement applies

  void onStart() override;
  void onFrame(float dt) override;

  // Whether the landscape placement is the one applied.
  [[nodiscard]] bool inLandscape() const { return applied_ == 1; }

 private:
  void apply();
  int applied_ = -1;  // -1 none yet, 0 portrait, 1 landscape
};

}  // namespace platform

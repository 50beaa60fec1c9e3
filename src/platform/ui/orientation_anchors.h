// Lays a rect out one way on a portrait canvas and another on a landscape one: a card board
// along the bottom edge of a phone held upright moves to the side when it is turned.
//
// The placement applies at the start step and again whenever the canvas turns: it crosses
// `landscapeFrom` (its width over its height), or, for a canvas with a landscape reference,
// it changes reference. In between the rect is left alone, so a tween that moves it is kept.
// A placement may also set the rect's size and the font size of the node's text (a text that
// has room to grow on the wider shape); without them both stay as they are. Set both
// placements before the start step.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <optional>

namespace platform {

struct RectPlacement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  std::optional<Vec2> sizeDelta = std::nullopt;
  std::optional<float> fontSize = std::nullopt;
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

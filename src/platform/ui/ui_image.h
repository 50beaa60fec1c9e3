// A picture filling its node's UiRect: a sprite id (the art is drawn in code by the
// renderer), a colour tint, and an optional fill that shows only part of the picture
// (health bars, fuel gauges, timers).
//
// Taps: an image with raycastTarget catches taps inside its rect, even when it is fully
// transparent, so that a card on top shields the card below. A full-screen overlay that
// must let taps through sets raycastTarget to false.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/rect.h"

#include <string>

namespace platform {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal fills grow from Left or Right, vertical ones from Bottom or Top; a radial fill
// starts from the edge named (Top: twelve o'clock).
enum class FillOrigin { Left, Right, Bottom, Top };

class UiImage : public Component {
 public:
  [[nodiscard]] const std::string& sprite() const { return sprite_; }
  void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
  [[nodiscard]] Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  void setAlpha(float alpha) { color_.a = alpha; }

  // Share of the picture shown, clamped to 0..1 (NaN reads as 0). Only drawn with a fill
  // method other than None.
  [[nodiscard]] float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  [[nodiscard]] FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }
  [[nodiscard]] FillOrigin fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  // Radial fills only.
  [[nodiscard]] bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  // Keep the picture's own width/height ratio inside the rect (letterboxed, centred).
  // The ratio is the sprite's, given by the content; 0 means unknown and stretches.
  [[nodiscard]] bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }
  [[nodiscard]] float spriteAspect() const { return spriteAspect_; }
  void setSpriteAspect(float widthOverHeight) { spriteAspect_ = widthOverHeight; }

  [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

  // --- geometry for the renderer, in the rect's local space ---
  // Where the whole picture goes inside `rect` (preserveAspect applied).
  [[nodiscard]] Rect drawRect(Rect rect) const;
  // The visible part for a horizontal or vertical fill; the whole `rect` otherwise.
  [[nodiscard]] Rect filledRect(Rect rect) const;
  // A radial fill as a pie: start angle (degrees, counter-clockwise from +x) and signed
  // sweep (negative is clockwise); a sweep of 360 is the full picture.
  struct Pie {
    float startDegrees = 90;
    float sweepDegrees = 360;
  };
  [[nodiscard]] Pie radialFill() const;

 private:
  std::string sprite_;
  Color color_ = kWhite;
  float fillAmount_ = 1;
  FillMethod fillMethod_ = FillMethod::None;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  float spriteAspect_ = 0;
  bool raycastTarget_ = true;
};

}  // namespace platform

/*
 * Turns an image's aspect and fill settings into geometry for drawing. Linear fills cut the
 * rectangle down, while a radial fill leaves it whole and is described by a start angle and a
 * signed sweep. filledRect() does not fit the aspect itself, so a caller wanting both passes it
 * the result of drawRect().
 */
#include "platform/ui/ui_image.h"

#include <algorithm>
#include <cmath>

namespace platform {

// NaN is tested first because std::clamp would hand it straight back.
void UiImage::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

Rect UiImage::drawRect(Rect rect) const {
  if (!preserveAspect_ || spriteAspect_ <= 0 || rect.height() <= 0) return rect;
  Vec2 size = rect.size();
  // A 200 by 100 rect with aspect 1 is too wide, so its width shrinks to 100.
  if (size.x / size.y > spriteAspect_)
    size.x = size.y * spriteAspect_;
  else
    size.y = size.x / spriteAspect_;
  return Rect::fromCenter(rect.center(), size);
}

Rect UiImage::filledRect(Rect rect) const {
  const float f = fillAmount_;
  switch (fillMethod_) {
    case FillMethod::Horizontal:
      if (fillOrigin_ == FillOrigin::Right) return {{rect.max.x - rect.width() * f, rect.min.y}, rect.max};
      return {rect.min, {rect.min.x + rect.width() * f, rect.max.y}};
    case FillMethod::Vertical:
      if (fillOrigin_ == FillOrigin::Top) return {{rect.min.x, rect.max.y - rect.height() * f}, rect.max};
      return {rect.min, {rect.max.x, rect.min.y + rect.height() * f}};
    case FillMethod::None:
    case FillMethod::Radial360:
      break;
  }
  return rect;
}

UiImage::Pie UiImage::radialFill() const {
  if (fillMethod_ != FillMethod::Radial360) return {};
  float start = 90;
  switch (fillOrigin_) {
    case FillOrigin::Right: start = 0; break;
    case FillOrigin::Top: start = 90; break;
    case FillOrigin::Left: start = 180; break;
    case FillOrigin::Bottom: start = 270; break;
  }
  const float sweep = 360.0f * fillAmount_;
  // A quarter fill, clockwise from Top, gives start 90 and sweep -90.
  return {start, fillClockwise_ ? -sweep : sweep};
}

}  // namespace platform

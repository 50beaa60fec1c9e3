/*
 * Keeps a number within its limits and mirrors its share of the range onto an image's fill amount.
 * Changes to the value, the limits or the rounding all go through store(), which constrains, saves
 * and updates the fill before it calls any handler, so handlers see the new state.
 */
#include "platform/ui/ui_slider.h"

#include "platform/ui/ui_image.h"

#include <algorithm>
#include <cmath>

namespace platform {

float UiSlider::constrain(float v) const {
  // std::clamp needs its bounds in order, and the limits may be reversed.
  const float lo = std::min(min_, max_);
  const float hi = std::max(min_, max_);
  if (std::isnan(v)) v = min_;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void UiSlider::store(float v, bool notify) {
  v = constrain(v);
  const bool changed = v != value_;
  value_ = v;
  // Runs even for an unchanged value, because new limits alter its share: 5 is half of 0 to 10 but
  // a quarter of 0 to 20.
  updateFill();
  if (!changed || !notify) return;
  // Looping over a copy lets a handler add or remove handlers; one removed meanwhile is still
  // called this round.
  const auto snapshot = handlers_;
  for (const auto& [id, fn] : snapshot) fn(value_);
}

void UiSlider::setMinValue(float min) {
  min_ = min;
  store(value_, true);
}

void UiSlider::setMaxValue(float max) {
  max_ = max;
  store(value_, true);
}

void UiSlider::setValue(float value) { store(value, true); }

void UiSlider::setValueWithoutNotify(float value) { store(value, false); }

void UiSlider::setWholeNumbers(bool on) {
  wholeNumbers_ = on;
  store(value_, true);
}

float UiSlider::normalizedValue() const {
  if (max_ == min_) return 0;
  // Reversed limits work too: 8 between min 10 and max 0 gives 0.2.
  return (value_ - min_) / (max_ - min_);
}

void UiSlider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * t); }

void UiSlider::setFillImage(UiImage* image) {
  fill_ = image ? image->ref<UiImage>() : Ref<UiImage>();
  if (image && image->fillMethod() == FillMethod::None) {
    image->setFillMethod(FillMethod::Horizontal);
    image->setFillOrigin(FillOrigin::Left);
  }
  updateFill();
}

void UiSlider::updateFill() {
  if (UiImage* image = fill_.get()) image->setFillAmount(normalizedValue());
}

int UiSlider::addValueChangedHandler(std::function<void(float)> handler) {
  const int id = nextHandlerId_++;
  handlers_.emplace_back(id, std::move(handler));
  return id;
}

void UiSlider::removeValueChangedHandler(int id) {
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

}  // namespace platform

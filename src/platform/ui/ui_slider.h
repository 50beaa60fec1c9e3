// A value between a minimum and a maximum, shown by a fill image (health bars). The value is
// always kept within [min, max] (the ends in either order), rounded to a whole number when
// wholeNumbers is set; changing the limits re-clamps it. The fill image's fill amount
// follows the normalised value. The slider is display-only: it does not react to drags.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <functional>
#include <vector>

namespace platform {

class UiImage;

class UiSlider : public Component {
 public:
  void onCreate() override { updateFill(); }

  [[nodiscard]] float minValue() const { return min_; }
  [[nodiscard]] float maxValue() const { return max_; }
  [[nodiscard]] float value() const { return value_; }
  void setMinValue(float min);
  void setMaxValue(float max);
  // Clamps (NaN reads as the minimum) and tells the value-changed handlers if the stored
  // value changed.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on);
  // (value - min) / (max - min); 0 when min equals max.
  [[nodiscard]] float normalizedValue() const;
  void setNormalizedValue(float t);

  // The image whose fill amount shows the value; an image without a fill method is given a
  // horizontal fill from the left.
  [[nodiscard]] UiImage* fillImage() const { return fill_.get(); }
  void setFillImage(UiImage* image);

  // Called with the new value after every change. Returns an id for removal.
  int addValueChangedHandler(std::function<void(float)> handler);
  void removeValueChangedHandler(int id);

 private:
  [[nodiscard]] float constrain(float v) const;
  void store(float v, bool notify);
  void updateFill();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  Ref<UiImage> fill_;
  std::vector<std::pair<int, std::function<void(float)>>> handlers_;
  int nextHandlerId_ = 1;
};

}  // namespace platform

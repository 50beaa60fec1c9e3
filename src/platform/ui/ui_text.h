// A line (or lines, split at '\n') of text inside its node's UiRect. The renderer picks the
// font; sizes are in reference pixels. Texts let taps through unless raycastTarget is set.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/alignment.h"

#include <string>

namespace platform {

class UiText : public Component {
 public:
  [[nodiscard]] const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  [[nodiscard]] float fontSize() const { return fontSize_; }
  void setFontSize(float size) { fontSize_ = size; }
  [[nodiscard]] Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  void setAlpha(float alpha) { color_.a = alpha; }
  [[nodiscard]] Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment) { alignment_ = alignment; }
  [[nodiscard]] bool bold() const { return bold_; }
  void setBold(bool bold) { bold_ = bold; }
  // Draw a dark outline around the glyphs (readable on busy backgrounds).
  [[nodiscard]] bool outline() const { return outline_; }
  void setOutline(bool outline) { outline_ = outline; }
  [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

 private:
  std::string text_;
  float fontSize_ = 40;
  Color color_ = kWhite;
  Alignment alignment_ = Alignment::MiddleCenter;
  bool bold_ = false;
  bool outline_ = false;
  bool raycastTarget_ = false;
};

}  // namespace platform

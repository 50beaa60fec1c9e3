// The look of a button that is shut (not interactable): its picture takes the shut colour
// and its caption and marks fade, so it reads as shut before anyone taps it. The button's own
// tint only darkens a picture a little, which on a bright colour still reads as open. Looks
// only: it follows the button's state each frame and changes nothing else.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <vector>

namespace platform {
class UiButton;
class UiImage;
class UiText;
}  // namespace platform

namespace game {

class ShutButtonLook : public platform::Component {
 public:
  platform::Ref<platform::UiButton> button;
  platform::Ref<platform::UiImage> picture;
  platform::Color openColor = platform::kWhite;
  platform::Color shutColor = platform::kWhite;
  std::vector<platform::Ref<platform::UiText>> captions;
  std::vector<platform::Ref<platform::UiImage>> marks;
  float shutAlpha = 0.45f;  // of the captions and marks while shut

  void onStart() override { follow(); }
  void onFrame(float) override { follow(); }

  // Whether the look shows the button shut now.
  [[nodiscard]] bool showsShut() const { return shut_; }

 private:
  void follow();
  bool shut_ = false;
};

}  // namespace game

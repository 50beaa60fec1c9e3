// The floating number that shows the damage a floor took: it rises, wobbles in scale with
// the global clock (so every pop-up wobbles in step) and, after disappearTime, fades out
// over fadeDuration and destroys itself. With the defaults it lives 1.5 s and rises 1.5 units.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {
class UiText;
}

namespace game {

class DamagePopup : public platform::Component {
 public:
  platform::Ref<platform::UiText> damageText;
  float riseSpeed = 1.0f;       // world units per second, upwards
  float bounceAmount = 0.1f;    // amplitude of the scale wobble
  float bounceSpeed = 10.0f;    // radians per second
  float disappearTime = 1.0f;   // seconds before the fade begins
  float fadeDuration = 0.5f;    // seconds of the fade
  platform::Color textColor;    // read at the start step; its opacity follows the fade
  float timeElapsed = 0;
  platform::Vec3 originalScale{1, 1, 1};  // read at the start step

  // Shows `damageAmount` in decimal. The floor calls it right after creating the pop-up.
  void Setup(int damageAmount);

  void onStart() override;
  void onFrame(float dt) override;
};

}  // namespace game

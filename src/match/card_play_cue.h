// How a card tells the player whether it can be played now: dimmed while it cannot (its
// side's turn is not open, an action runs, or a card of the row below covers it), and a
// short shake with a soft sound when it is tapped all the same. Looks only: it never
// moves the card itself (its trigger area decides what covers what), only the parts
// named here, and it changes no state of the match.
#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <vector>

namespace platform {
class UiButton;
class UiImage;
class UiRect;
}  // namespace platform

namespace game {

class CardScript;

class CardPlayCue : public platform::Component {
 public:
  platform::Ref<platform::UiImage> dimmer;             // shown while the card cannot be played
  std::vector<platform::Ref<platform::UiRect>> shakeParts;  // moved sideways by the shake
  platform::ClipRef refusedClip;
  float coveredAlpha = 0.6f;   // the dimmer's alpha over a covered card
  float waitingAlpha = 0.35f;  // and over one that waits for the player's turn
  float shakeSeconds = 0.3f;
  float shakeDistance = 14;  // reference pixels
  float shakeFrequency = 28;  // swings per second

  void onStart() override;
  void onFrame(float dt) override;

  // Whether a tap would play the card now.
  [[nodiscard]] bool playableNow() const;
  // The answer to a tap that did not play the card.
  void refuse();
  [[nodiscard]] bool shaking() const { return shakeLeft_ > 0; }

 private:
  void placeParts(float offset);
  float shakeLeft_ = 0;
};

}  // namespace game

// The heal drone (card 13). It flies a short arc from its start to a point 1.5 units
// beside its own tower's weakest floor (the player's on the floor's right, the enemy's on
// its left), gives the floor 30 health back (never above full), flashes its heal light
// twice while the floor blinks green, hands the turn over and flies off upwards: with the
// defaults it arrives at 2.5 s, hands over at 4.5 s and is gone at 6.25 s.
//
// The turn always passes. A floor destroyed before the drone arrives hands the heal to
// the tower's weakest floor at that moment; with no floor left (or none at launch) the
// drone heals nothing and leaves at once. Without a heal light it warns, lets the floor
// blink and leaves after the time the flashes would have taken.
#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <string>
#include <vector>

namespace platform {
class SoundSource;
class Sprite;
}  // namespace platform

namespace game {

class HealDrone : public platform::Component {
 public:
  bool IsEnemy = false;
  platform::NodeRef target;                   // the floor to heal, set by the manager
  platform::Ref<platform::Sprite> HealLight;  // the glow, faded in and out
  platform::Ref<platform::Sprite> spriteRenderer;  // the body, animated by the wing frames
  std::vector<std::string> sprites;                // wing frames (image names)
  float spriteChangeInterval = 0.2f;
  platform::Ref<platform::SoundSource> audioSource;  // plays the heal sound
  platform::Ref<platform::SoundSource> WingsSource;  // plays the wing sound
  platform::ClipRef Fireclip;                        // the heal sound

  static constexpr int kHeal = 30;

  void onStart() override;

  platform::Routine WingsStart();
  void BlinkHealLight(int times);
  platform::Routine MoveUpAndDestroy();

 private:
  void Arrive();
  void leave();

  bool leaving_ = false;
};

}  // namespace game

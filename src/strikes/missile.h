// A bomber's missile: a one-off damage script that flies in a straight line to where its
// floor stood at launch and is removed on arrival. Its reaction stops nothing, so it hurts
// every opposing floor whose trigger area it crosses on the way.
#pragma once

#include "platform/core/ref.h"
#include "towers/damage_common_script.h"

namespace game {

class Missile : public DamageCommonScript {
 public:
  float missileSpeed = 10;  // world units per second
  platform::NodeRef target;

  // Turns the missile to face `newTarget` and flies it there at missileSpeed; it does not
  // follow a floor that moves later. A target that is gone (or null) leaves nothing to
  // fly to: the missile is removed at once instead of hanging in the sky.
  void SetTarget(platform::NodeRef newTarget);
  void DestroyMissile();
  // Flies on; only reports the hit for the match statistics.
  void DamageMethod() override;
};

}  // namespace game

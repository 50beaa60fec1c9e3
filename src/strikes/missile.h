// A bomber's missile: a one-off damage script that flies in a straight line to where its
// floor stood at launch and is removed on arrival. Its reaction does nothing, so it hurts
// every opposing floor whose trigger area it crosses on the way.
#pragma once

#include "platform/core/ref.h"
#include "towers/damage_common_script.h"

namespace game {

class Missile : public DamageCommonScript {
 public:
  float missileSpeed = 10;
  platform::NodeRef target;

  // Aims and launches the missile; a null target leaves it where it is.
  void SetTarget(platform::NodeRef newTarget);
  void DestroyMissile();
};

}  // namespace game

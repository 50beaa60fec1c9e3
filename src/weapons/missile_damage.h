// Damage script of the missile box's missiles: no reaction, so a missile flies on through
// every floor it crosses and hurts each of them.
#pragma once

#include "towers/damage_common_script.h"

namespace game {

class MissileDamage : public DamageCommonScript {
 public:
  void DamageMethod() override {}
};

}  // namespace game

// Damage script of the flame box's damage point. The flame is meant to burn continuously;
// the log line only shows up if a template makes it a one-off hit.
#pragma once

#include "towers/damage_common_script.h"

namespace game {

class FlameThrowerDamage : public DamageCommonScript {
 public:
  void DamageMethod() override;
};

}  // namespace game

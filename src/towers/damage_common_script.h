// What a projectile, beam point or bomb carries so that the floor it touches knows how hard
// it hurts. The floor box reads these fields on its trigger contacts and applies the damage;
// the projectile only says how much and reacts to a one-off hit.
#pragma once

#include "platform/core/component.h"

namespace game {

class DamageCommonScript : public platform::Component {
 public:
  // Damage of one hit, or per physics step (0.02 s) of contact when continuous. Set on the
  // template; the firing box's card level never scales it. A one-off hit takes this value
  // truncated toward zero, so 12.9 hurts 12.
  float Damage = 0;
  // false: one hit on the first contact with a floor. true: Damage on every physics step of
  // contact, and DamageMethod() is never called.
  bool IsContinueDamage = false;

  // The projectile's reaction to a one-off hit (hide, stop, impact effect). Runs once for
  // every floor a one-off projectile enters, before the floor takes the damage.
  virtual void DamageMethod() {}
};

}  // namespace game

// Damage script of each mortar ball: on a hit the ball stops dead where it is, hides and
// turns into an impact burst, so a ball hurts at most one floor.
#pragma once

#include "platform/core/ref.h"
#include "towers/damage_common_script.h"

namespace platform {
class ParticleEffect;
class PhysicsBody;
class Sprite;
}  // namespace platform

namespace game {

class MortarDamage : public DamageCommonScript {
 public:
  platform::Ref<platform::ParticleEffect> MortarDamageParticle;  // impact burst
  platform::Ref<platform::ParticleEffect> CurrentParticle;       // trail while flying
  platform::Ref<platform::PhysicsBody> rb;                       // the ball's body
  platform::Ref<platform::Sprite> sp;                            // the ball's picture

  void DamageMethod() override;
};

}  // namespace game

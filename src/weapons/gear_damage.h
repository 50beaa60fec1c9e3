// Damage script of the gear box's saw gear: a hit shows sparks and hides the gear's picture,
// but the body keeps flying, so one throw can hurt several floors.
#pragma once

#include "platform/core/ref.h"
#include "towers/damage_common_script.h"

namespace platform {
class ParticleEffect;
class Sprite;
}  // namespace platform

namespace game {

class GearDamage : public DamageCommonScript {
 public:
  platform::Ref<platform::Sprite> GearImg;
  platform::Ref<platform::ParticleEffect> GearDamageParticle;

  void DamageMethod() override;
};

}  // namespace game

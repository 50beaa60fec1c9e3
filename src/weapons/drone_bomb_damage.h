// Damage script of the attack drone's bombs: a hit hides the bomb, plays its blast (sound
// only when sound effects are on), freezes it in place and removes it 2 seconds later.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/ref.h"
#include "towers/damage_common_script.h"

namespace platform {
class ParticleEffect;
class PhysicsBody;
class Sprite;
class SoundSource;
}  // namespace platform

namespace game {

// Raised on every hit of a drone bomb with the damage it deals (whole points, as the floor
// takes it), for the headless statistics; the game itself does not listen.
inline const platform::StaticEvent<int> DroneBombHit;

class DroneBombDamage : public DamageCommonScript {
 public:
  platform::Ref<platform::Sprite> spriteRenderer;
  platform::Ref<platform::ParticleEffect> BombParticle;
  platform::Ref<platform::PhysicsBody> rb;  // the bomb's body
  platform::Ref<platform::SoundSource> BombAudioSource;

  void DamageMethod() override;
};

}  // namespace game

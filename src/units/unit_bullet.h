// What the three ground-unit bullets share: a one-off damage script on a physics body that
// the opposing floor box stops at its first contact. The floor calls DamageMethod() and then
// takes Damage; the bullet stands still, shows its impact and is removed 0.25 seconds later.
// It hurts only that floor: its side tag goes at the impact.
#pragma once

#include "platform/core/ref.h"
#include "units/ground_unit_stats.h"
#include "towers/damage_common_script.h"

namespace platform {
class ParticleEffect;
class PhysicsBody;
}  // namespace platform

namespace game {

class UnitBullet : public DamageCommonScript {
 public:
  platform::Ref<platform::PhysicsBody> rb;  // the bullet's body

 protected:
  explicit UnitBullet(GroundUnitKind kind) : kind_(kind) {}
  // Stops the body dead, counts the hit for the unit kind and removes the bullet soon.
  void stopAndRemove();

 private:
  GroundUnitKind kind_;
};

// A bolt whose impact is a node switched on at the hit, with a low camera shake.
class BoltBullet : public UnitBullet {
 public:
  platform::NodeRef DamageParticle;  // holds the impact effect; inactive until impact

  void DamageMethod() override;

 protected:
  using UnitBullet::UnitBullet;
};

}  // namespace game

#include "units/unit_bullet.h"

#include "feedback/camera_shake.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/physics/physics_body.h"

namespace game {

namespace {
constexpr float kRemovalAfterImpact = 0.25f;
}

void UnitBullet::stopAndRemove() {
  // A bullet hurts one floor: at the joint of two floors it may touch both in one step, and
  // the floors above a destroyed one drop onto it while it waits to go.
  node().setTag("Untagged");
  if (auto* body = rb.get()) {
    body->setVelocity({0, 0});
    body->setType(platform::BodyType::Static);
  }
  GroundUnitTally& tally = GroundUnitStats::of(kind_);
  ++tally.hits;
  tally.damage += static_cast<int>(Damage);  // the floor takes whole points
  world().destroy(node(), kRemovalAfterImpact);
}

void BoltBullet::DamageMethod() {
  stopAndRemove();
  if (platform::Node* impact = DamageParticle.get()) impact->setActive(true);
  if (auto* shake = CameraShake::instance.get()) shake->LowShake();
}

}  // namespace game

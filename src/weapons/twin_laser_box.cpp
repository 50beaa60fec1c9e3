/*
 * Firing starts a routine that creates two projectiles from LaserTemplate, 0.25 s apart, and sets
 * side, order, position and size on each right after creation. From then on the projectile's own
 * TwinLaserFire flies, shocks and passes the turn.
 */
#include "weapons/twin_laser_box.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "weapons/twin_laser_fire.h"

namespace game {

namespace {
constexpr float kProjectileScale = 0.065f;
constexpr float kBetweenProjectiles = 0.25f;
}  // namespace

void TwinLaserBox::onStart() { StartUp(); }

void TwinLaserBox::FireMethod() {
  PreFireAudio();
  startRoutine(LaserFire());
}

platform::Routine TwinLaserBox::LaserFire() {
  for (int i = 0; i < 2; ++i) {
    FireAudio();
    if (!LaserTemplate.empty()) {
      platform::NodeRef projectile = world().instantiate(LaserTemplate);
      if (platform::Node* p = projectile.get()) {
        if (auto* fire = p->get<TwinLaserFire>()) {
          if (IsEnemy) fire->IsEnemy = true;
          // True only for i = 1: if both were false, each would pass the turn and one firing would
          // pass it twice.
          fire->IsFirst = (i == 1);
        }
        p->setPosition(FirePosition.get() ? FirePosition->position() : node().position());
        p->setLocalScale({kProjectileScale, kProjectileScale, kProjectileScale});
      }
    } else {
      engine().log().warning("TwinLaserBox: no LaserTemplate");
    }
    co_await platform::WaitSeconds{kBetweenProjectiles};
  }
}

}  // namespace game

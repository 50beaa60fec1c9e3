/*
 * Fires the bolt from a tween chain on the emitter: 0.5 s drawing back, 0.2 s snapping out and 0.5
 * s settling, 1.2 s in all, with the bolt leaving at the 0.5 s mark.
 */
#include "units/tesla_coils.h"

#include "platform/draw/particle_effect.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"

namespace game {

namespace {
constexpr GroundUnitRules kTeslaRules{.kind = GroundUnitKind::TeslaCoil, .enemyTurn = EnemyTurn::ZeroTweens,
                                      .driveTilt = 10, .settles = true, .aimPlayer = 0.5f, .aimEnemy = 0,
                                      .soundOnDecay = true, .soundWithEffect = false,
                                      .enemyStopsWithoutTarget = true};
}

TeslaCoils::TeslaCoils() : DrivingEffectUnit(kTeslaRules, true) {
  shotsPerBurst = 1;
  healthDecreaseRate = 10;
}

void TeslaCoils::shoot(platform::Vec3 direction) {
  auto fire = [this, direction] {
    if (auto* flash = MuzzleFire.get()) flash->play();
    // The direction isn't normalised here, so its length scales the bolt's speed as well.
    launch(direction, {direction.x * projectileSpeed, direction.y * projectileSpeed});
  };
  // Without an emitter there is no charge to wait for, so the bolt leaves at once.
  if (!PreFireMove.get()) {
    fire();
    return;
  }
  // Charge: the emitter draws back, snaps out as the bolt leaves, and eases to rest.
  engine().tweens().moveLocalXTo(PreFireMove, 4.0f, 0.5f).onComplete([this, fire] {
    engine().tweens().moveLocalXTo(PreFireMove, 5.0f, 0.2f).onComplete([this] {
      engine().tweens().moveLocalXTo(PreFireMove, 4.8f, 0.5f);
    });
    fire();
  });
}

}  // namespace game

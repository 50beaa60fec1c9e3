// The reactions of the damage scripts that projectiles carry.
#include "feedback/audio_manager.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "weapons/drone_bomb_damage.h"
#include "weapons/flame_thrower_damage.h"
#include "weapons/gear_damage.h"
#include "weapons/laser_damage.h"
#include "weapons/mortar_damage.h"
#include "towers/widgets.h"

#include <algorithm>

namespace game {

void MortarDamage::DamageMethod() {
  widgets::setVelocity(rb, {0, 0});
  widgets::setKind(rb, widgets::BodyKind::Static);
  widgets::show(sp, false);
  widgets::play(MortarDamageParticle);
  widgets::stop(CurrentParticle);
  // A spent ball hangs hidden where it stopped until its next shot. Without its side tag
  // it cannot hurt a floor that later slides into it (a shift after a destruction), nor a
  // second floor touched in the same physics step.
  node().setTag("Untagged");
}

void GearDamage::DamageMethod() {
  widgets::play(GearDamageParticle);
  widgets::show(GearImg, false);
}

void FlameThrowerDamage::DamageMethod() { engine().log().info("FlameThrower Damage"); }

void DroneBombDamage::DamageMethod() {
  engine().log().warning("this is warning for bomb");
  widgets::show(spriteRenderer, false);
  if (AudioManager::CanPlayAudio())
    widgets::play(BombAudioSource);
  else
    widgets::stop(BombAudioSource);
  widgets::setKind(rb, widgets::BodyKind::Static);
  widgets::play(BombParticle);
  world().destroy(node(), 2.0f);
  // Spent, it waits hidden for its removal: without its side tag it cannot hurt a floor
  // that slides into it meanwhile, nor a second floor touched in the same physics step.
  node().setTag("Untagged");
  DroneBombHit.raise(static_cast<int>(Damage));
}

void LaserDamage::onCreate() { initialScale = node().localScale(); }

void LaserDamage::StartScaling() {
  if (isScaling) return;
  stopRoutine(pulse_);
  isScaling = true;
  pulse_ = startRoutine(ScaleObject());
}

void LaserDamage::StopScaling() { isScaling = false; }

platform::Routine LaserDamage::ScaleObject() {
  float factor = 1;
  bool growing = true;
  while (isScaling) {
    const float step = scaleSpeed * engine().clock().frameTime();
    if (growing) {
      factor += step;
      if (factor >= maxScale) growing = false;
    } else {
      factor -= step;
      if (factor <= minScale) growing = true;
    }
    node().setLocalScale(initialScale * std::clamp(factor, minScale, maxScale));
    co_await platform::WaitFrame{};
  }
}

}  // namespace game

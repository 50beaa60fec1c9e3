#include "strikes/heal_drone.h"

#include "feedback/audio_manager.h"
#include "match/turn_hand_over.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "strikes/own_tower.h"
#include "strikes/strike_events.h"
#include "strikes/wing_frames.h"
#include "towers/common_details_box.h"

namespace game {

using platform::Ease;
using platform::Node;
using platform::Vec3;

void HealDrone::onStart() {
  if (AudioManager::GetAudioValue() == 1) {
    if (auto* wings = WingsSource.get()) {
      wings->loop = true;
      wings->play();
    }
  }
  startRoutine(WingsStart());

  float s = 1;
  if (IsEnemy) {
    node().setEuler({0, 0, 0});
    s = -1;
    engine().log().info("This is an enemy drone, rotating and setting path.");
  } else {
    node().setEuler({0, 180, 0});
  }

  const Node* floor = target.get();
  if (!floor) {  // the tower had no floor to heal: nothing to fly to
    leave();
    return;
  }
  const Vec3 p0 = node().position();
  const Vec3 p1 = p0 + Vec3(1.3f * s, 2, 0);
  const Vec3 p2 = floor->position() + Vec3(1.5f * s, 0, 0);
  engine().tweens().pathTo(node().ref(), {p0, p1, p2}, 2.5f, 10).setEase(Ease::InOutSine).onComplete([this] {
    Arrive();
  });
}

platform::Routine HealDrone::WingsStart() { return flapWings(spriteRenderer, sprites, spriteChangeInterval); }

void HealDrone::Arrive() {
  // The floor may have been destroyed on the way: the heal goes to the weakest floor the
  // tower has now, which the drone stands beside as well.
  if (!standingOwnFloor(IsEnemy, target)) target = weakestOwnFloor(IsEnemy);
  CommonDetailsBox* box = standingOwnFloor(IsEnemy, target);
  if (!box) {
    leave();
    return;
  }
  const float before = box->currentHealth();
  box->ChangeHealth(kHeal);
  HealRestored.raise(static_cast<int>(box->targetHealth - before));
  if (AudioManager::GetAudioValue() == 1) {
    if (auto* sound = audioSource.get()) {
      sound->loop = false;
      sound->clip = Fireclip;
      sound->play();
    }
  }
  BlinkHealLight(2);
}

void HealDrone::BlinkHealLight(int times) {
  auto* light = HealLight.get();
  if (!light) {
    engine().log().warning("HealLight SpriteRenderer is not assigned.");
    // Without its light the drone must still end its turn: the floor blinks and the
    // drone leaves when the flashes would have ended.
    if (auto* box = standingOwnFloor(IsEnemy, target)) box->StartBlinking(false);
    callLater(static_cast<float>(std::max(times, 0)), [this] { leave(); });
    return;
  }
  light->color.a = 0;
  auto& tweens = engine().tweens();
  const platform::NodeRef lightNode = light->node().ref();
  const platform::Ref<platform::Sprite> lightRef = HealLight;
  auto alpha = [lightRef] { return lightRef.get() ? lightRef->color.a : 0.0f; };
  auto setAlpha = [lightRef](float a) {
    if (auto* l = lightRef.get()) l->color.a = a;
  };
  platform::Sequence& blink = tweens.sequence(node().ref());
  for (int i = 0; i < times; ++i) {
    blink.append(tweens.fade(lightNode, alpha, setAlpha, 1, 0.5f));
    blink.append(tweens.fade(lightNode, alpha, setAlpha, 0, 0.5f));
    // Each repetition restarts the floor's green blink in this same frame: it blinks once.
    if (auto* box = standingOwnFloor(IsEnemy, target)) box->StartBlinking(false);
  }
  blink.onComplete([this] {
    engine().log().info("Blinking effect completed.");
    leave();
  });
}

void HealDrone::leave() {
  if (leaving_) return;
  leaving_ = true;
  startRoutine(MoveUpAndDestroy());
}

platform::Routine HealDrone::MoveUpAndDestroy() {
  TurnHandOver::passTurn(IsEnemy, HandOverKind::HealDrone);
  co_await platform::WaitSeconds{0.25f};
  engine().tweens().moveYTo(node().ref(), 10.0f, 1.5f).onComplete([this] { world().destroy(node()); });
}

}  // namespace game

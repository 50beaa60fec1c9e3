#include "strikes/heal_drone.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "towers/common_details_box.h"
#include "match/turn_hand_over.h"

namespace game {

void HealDrone::onStart() { startRoutine(flight()); }

platform::Routine HealDrone::flight() {
  if (const platform::Node* floor = target.get())
    engine().tweens().moveTo(node().ref(), floor->position() + platform::Vec3(0, 1.2f, 0), 1.5f)
        .setEase(platform::Ease::InOutSine);
  co_await platform::WaitSeconds{1.6f};
  if (platform::Node* floor = target.get()) {
    if (auto* box = floor->get<CommonDetailsBox>()) {
      box->ChangeHealth(healAmount);
      box->StartBlinking(false);
    }
  }
  co_await platform::WaitSeconds{0.5f};
  TurnHandOver::passTurn(IsEnemy, HandOverKind::HealDrone);
  engine().tweens().moveTo(node().ref(), node().position() + platform::Vec3(0, 6, 0), 1.5f);
  world().destroy(node(), 1.6f);
}

}  // namespace game

#include "strikes/drone_script.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "strikes/air_strike_manager.h"
#include "strikes/enemy_strike_manager.h"
#include "match/turn_hand_over.h"

namespace game {

void DroneScript::onStart() { startRoutine(flight()); }

platform::Routine DroneScript::flight() {
  if (const platform::Node* place = firePlacePosition.get())
    engine().tweens().moveTo(node().ref(), place->position(), 1.5f).setEase(platform::Ease::InOutSine);
  co_await platform::WaitSeconds{2.5f};
  // Leaving: the turn passes to the other side now.
  if (airStrikeManager.get()) TurnHandOver::passTurn(false, HandOverKind::AttackDrone);
  if (enemyStrikeManager.get()) TurnHandOver::passTurn(true, HandOverKind::AttackDrone);
  platform::Vec3 away = node().position() + platform::Vec3(0, 6, 0);
  engine().tweens().moveTo(node().ref(), away, 1.5f);
  world().destroy(node(), 1.6f);
}

}  // namespace game

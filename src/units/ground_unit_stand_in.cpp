#include "units/ground_unit_stand_in.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "match/turn_hand_over.h"

namespace game {

void GroundUnitStandIn::onStart() {
  currentHealth = maxHealth;
  // Drive in front of the own tower: the player's units set out leftwards of the centre,
  // the enemy's rightwards.
  const float stopX = IsEnemy ? 1.2f : -1.2f;
  engine().tweens().moveXTo(node().ref(), stopX, moveDuration);
}

void GroundUnitStandIn::onFrame(float dt) {
  if (exploded_) return;
  currentHealth -= healthDecreaseRate * dt;
  if (currentHealth <= 0) {
    exploded_ = true;
    world().destroy(node(), 0.2f);
  }
}

void GroundUnitStandIn::onDestroy() {
  TurnHandOver::passTurn(IsEnemy, HandOverKind::GroundUnit);
}

}  // namespace game

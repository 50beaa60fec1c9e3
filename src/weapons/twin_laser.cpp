/*
 * On start, launches tweens that run side by side over moveDuration, each toward an end value
 * worked out from the position at that moment; an absent end point is skipped.
 */
#include "weapons/twin_laser.h"

#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"

namespace game {

void TwinLaser::onStart() {
  auto& tweens = engine().tweens();
  tweens.moveXTo(node().ref(), node().position().x + forwardDistance, moveDuration);
  if (platform::Node* p = Pos1.get()) tweens.moveLocalYTo(Pos1, p->localPosition().y + moveDistance, moveDuration);
  if (platform::Node* p = Pos2.get()) tweens.moveLocalYTo(Pos2, p->localPosition().y - moveDistance, moveDuration);
}

}  // namespace game

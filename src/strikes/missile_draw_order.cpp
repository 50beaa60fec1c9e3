#include "strikes/missile_draw_order.h"

#include "platform/core/node.h"
#include "platform/draw/sprite.h"
#include "strikes/missile.h"

namespace game {

void MissileDrawOrder::apply() {
  auto* s = sprite.get();
  if (!s) return;
  // The side is kept once known: a target floor destroyed on the way leaves the missile
  // flying on to where it stood.
  if (const auto* missile = node().get<Missile>())
    if (const platform::Node* aim = missile->target.get()) targetSide_ = aim->position().x < middleX ? -1.0f : 1.0f;
  const bool onTargetHalf = targetSide_ != 0 && (node().position().x - middleX) * targetSide_ > 0;
  s->sortingOrder = onTargetHalf ? frontOrder : behindOrder;
}

}  // namespace game

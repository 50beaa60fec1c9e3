/*
 * Flies one projectile to the opposing tower, shocks that tower on arrival and then removes the
 * projectile. onStart reads the tower's floor heights and x into the position fields, and fly
 * starts the tweens that move the balls in y and the node in x over the same half second. The end
 * of the x tween deals the shock and starts DestroyObj, which waits, passes the turn if this
 * projectile is the one to do so, and destroys the node.
 */
#include "weapons/twin_laser_fire.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "towers/common_details_box.h"
#include "towers/widgets.h"
#include "match/turn_hand_over.h"
#include "towers/tower_side.h"

#include <cmath>

namespace game {

namespace {
constexpr float kFlightSeconds = 0.5f;
constexpr float kShockDamage = 30;
constexpr float kLifeAfterShock = 2.0f;

// World y of the first and last floor and world x of the first, when the list has floors.
template <typename List>
bool spanOf(const List& floors, float& upper, float& lower, float& x) {
  CommonDetailsBox* first = nullptr;
  CommonDetailsBox* last = nullptr;
  for (const auto& f : floors)
    if (auto* box = f.get()) {
      if (!first) first = box;
      last = box;
    }
  // The outputs are untouched when no floor is live, so onStart must fill them in itself. With a
  // single floor, upper and lower come out equal.
  if (!first) return false;
  upper = first->node().position().y;
  lower = last->node().position().y;
  x = first->node().position().x;
  return true;
}
}  // namespace

void TwinLaserFire::onStart() {
  widgets::showBeam(lineRenderer, true);
  bool found = false;
  if (auto* gen = TowerSide::opposing(IsEnemy)) {
    found = spanOf(gen->floors(), upperballpos, lowerballpos, xpos);
    if (!found) xpos = gen->node().position().x;
  }
  if (!found) {
    // No floor left over there: fly level at the opposing tower's foot; the shock then hurts
    // nobody, and the hand-over still happens.
    upperballpos = UpperBall.get() ? UpperBall->position().y : node().position().y;
    lowerballpos = LowerBall.get() ? LowerBall->position().y : node().position().y;
  }
  if (IsEnemy)
    moveobjectFromEnemy(upperballpos, lowerballpos);
  else
    moveobjectFromPlayer(upperballpos, lowerballpos);
}

void TwinLaserFire::moveobjectFromPlayer(float upperBallpos, float lowerBallpos) { fly(upperBallpos, lowerBallpos); }

void TwinLaserFire::moveobjectFromEnemy(float upperBallpos, float lowerBallpos) {
  engine().log().info("is enemy");
  fly(upperBallpos, lowerBallpos);
}

void TwinLaserFire::fly(float upperBallpos, float lowerBallpos) {
  auto& tweens = engine().tweens();
  if (UpperBall.get()) tweens.moveYTo(UpperBall, upperBallpos, kFlightSeconds);
  if (LowerBall.get()) tweens.moveYTo(LowerBall, lowerBallpos, kFlightSeconds);
  tweens.moveXTo(node().ref(), xpos, kFlightSeconds)
      .onUpdate([this] {
        // Despite the field's name, the beam is hidden, not shown, once the node is within this
        // distance of xpos.
        if (std::fabs(node().position().x - xpos) <= enableLineRendererDistance) widgets::showBeam(lineRenderer, false);
      })
      .onComplete([this] {
        if (shocked_) return;
        shocked_ = true;
        // The tower is looked up again because half a second has passed since onStart.
        if (auto* gen = TowerSide::opposing(IsEnemy)) gen->SingleShockfloor(static_cast<int>(kShockDamage));
        startRoutine(DestroyObj());
      });
}

platform::Routine TwinLaserFire::DestroyObj() {
  co_await platform::WaitSeconds{kLifeAfterShock};
  // Only one projectile of a firing may pass the turn, or it would pass twice. It does so before
  // the node that owns this routine is destroyed.
  if (!IsFirst) {
    TurnHandOver::passTurn(IsEnemy, HandOverKind::Box);
    engine().log().info(IsEnemy ? "Step 1" : "step 2");
  }
  world().destroy(node());
}

}  // namespace game

/*
 * Runs the bomber's short life from start to removal. onStart picks the flight direction and the
 * missile tag by IsEnemy, so the side must be set before then. After that the movement tween, the
 * firing routine and the removal timer run side by side without waiting for each other.
 */
#include "strikes/airstrike_bomber.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "strikes/missile.h"
#include "match/turn_hand_over.h"

namespace game {

void AirstrikeBomber::onStart() {
  if (IsEnemy) {
    MoveBomberFromEnemy();
    startRoutine(FireMissileFromEnemy());
  } else {
    MoveBomber();
    startRoutine(FireMissile());
  }
  callLater("DestObj", 3.0f, [this] { DestObj(); });
}

void AirstrikeBomber::MoveBomber() {
  // Distance over speed is the tween's time: the defaults of 100 and 5 give 20 seconds, so the
  // plane covers 15 units in its 3 seconds. A speed of zero or less gives 0 instead of a division
  // by zero.
  const float seconds = speed > 0 ? planeMoveDistance / speed : 0.0f;
  engine().tweens().moveXTo(node().ref(), node().position().x + planeMoveDistance, seconds)
      .setEase(platform::Ease::Linear).setLoops(-1, platform::LoopType::Restart);
}

void AirstrikeBomber::MoveBomberFromEnemy() {
  const float seconds = speed > 0 ? planeMoveDistance / speed : 0.0f;
  engine().tweens().moveXTo(node().ref(), node().position().x - planeMoveDistance, seconds)
      .setEase(platform::Ease::Linear).setLoops(-1, platform::LoopType::Restart);
}

platform::Routine AirstrikeBomber::FireMissile() { return salvo("PlayerBall"); }

platform::Routine AirstrikeBomber::FireMissileFromEnemy() { return salvo("EnemyBall"); }

platform::Routine AirstrikeBomber::salvo(const char* tag) {
  for (int missile = 0; missile < 5; ++missile) {
    // The list is read afresh for every missile: floors come and go during the salvo.
    const int count = targets ? static_cast<int>(targets->size()) : 0;
    // Wraps the aim round: three floors are targeted in the order 0, 1, 2, 0, 1. It also brings
    // the index back into range when the list has shrunk since the last missile.
    if (currentTargetIndex >= count) currentTargetIndex = 0;
    if (count > 0 && !missileTemplate.empty()) {
      const platform::Node* spawn = missileSpawnPoint.get();
      const platform::Vec3 at = spawn ? spawn->position() : node().position();
      if (platform::Node* made = world().instantiate(missileTemplate, at, platform::Vec3(0)).get()) {
        made->setTag(tag);
        if (auto* m = made->get<Missile>()) m->SetTarget((*targets)[static_cast<size_t>(currentTargetIndex)]);
      }
    }
    // The wait and the step come even when nothing was fired, so an empty list uses up that shot.
    co_await platform::WaitSeconds{0.1f};
    ++currentTargetIndex;
  }
}

void AirstrikeBomber::DestObj() {
  TurnHandOver::passTurn(IsEnemy, HandOverKind::Bomber);
  world().destroy(node());
}

}  // namespace game

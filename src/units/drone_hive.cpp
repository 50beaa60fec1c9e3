#include "units/drone_hive.h"

#include "platform/core/node.h"
#include "platform/draw/particle_effect.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "units/wheels.h"

namespace game {

void DroneHive::onStart() {
  if (IsEnemy)
    MoveFromEnemySide();
  else
    MoveFromPlayerSide();
}

void DroneHive::MoveFromPlayerSide() {
  RotateWheelsPlayer();
  engine().tweens().moveXTo(node().ref(), -1, moveDuration).onComplete([this] { StopWheels(); });
}

void DroneHive::MoveFromEnemySide() {
  RotateWheelsEnemy();
  engine().tweens().moveXTo(node().ref(), 1, moveDuration).onComplete([this] { StopWheels(); });
  node().setLocalEuler(node().localEuler() + platform::Vec3(0, 180, 0));
}

void DroneHive::RotateWheelsPlayer() { wheels::spin(engine().tweens(), {Wheel1, Wheel2}, wheels::kPlayerSpin); }

// The hive's wheels turn to +360 in the world: seen from the front, the same roll to the left
// as a mirrored unit's wheels.
void DroneHive::RotateWheelsEnemy() { wheels::spin(engine().tweens(), {Wheel1, Wheel2}, {0, 0, 360}); }

void DroneHive::StopWheels() {
  if (auto* p = MovementParticle.get()) p->stop();
  wheels::stop(engine().tweens(), {Wheel1, Wheel2});
}

}  // namespace game

// The drone hive: a wheeled vehicle that a side ground can send out. It drives to x = ±1 and
// then stands still for the rest of the battle: no health, no fire, no hand-over.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class ParticleEffect;
}

namespace game {

class DroneHive : public platform::Component {
 public:
  bool IsEnemy = false;
  float moveDuration = 3;
  platform::NodeRef Wheel1;
  platform::NodeRef Wheel2;
  platform::Ref<platform::ParticleEffect> MovementParticle;  // stopped on arrival

  void onStart() override;
  void MoveFromPlayerSide();
  void MoveFromEnemySide();
  void RotateWheelsPlayer();
  void RotateWheelsEnemy();
  void StopWheels();
};

}  // namespace game

// A ground unit in its simplest form: it drives in front of its tower, loses health
// steadily and, when its node goes, hands the turn to the other side. The robot, the tesla
// coil and the laser tank share it until they fight for themselves.
#pragma once

#include "platform/core/component.h"

namespace game {

class GroundUnitStandIn : public platform::Component {
 public:
  bool IsEnemy = false;
  float moveDuration = 3;
  float maxHealth = 100;
  float currentHealth = 100;
  float healthDecreaseRate = 10;

  void onStart() override;
  void onFrame(float dt) override;
  void onDestroy() override;

 private:
  bool exploded_ = false;
};

}  // namespace game

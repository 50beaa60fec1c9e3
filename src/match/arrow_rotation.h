// The spinning arrow that decides who moves first. It spins from the start of the battle,
// slows down by `deceleration` and, where it stops, opens the first turn: the half of the
// dial from -90 to 90 degrees belongs to the player (the arrow points left at 0 degrees).
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game {

class ArrowRotation : public platform::Component {
 public:
  float rotationSpeed = 0;  // degrees per second
  float deceleration = 50;  // degrees per second, per second
  bool isRotating = false;
  platform::NodeRef ArrowRotationObj;  // hidden once the first turn begins

  void onStart() override;
  void onFrame(float dt) override;

  void StartRotation();
  platform::Routine CheckArrowDirection();

  // The dial rule: true when an arrow at `zDegrees` (0 to 360) gives the player the first
  // turn.
  static bool PlayerStartsAt(float zDegrees);
};

}  // namespace game

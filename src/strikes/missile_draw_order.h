// A bomber's missile leaves the plane over its own tower and flies to the other one: drawn
// behind the towers while it is on the half of the world its target is not on, so it never
// reads as a hit on its own floors, and in front of them on its target's half, where it
// strikes. Only looks: it reads the missile's position and its target's, and sets the sprite's
// sorting order.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Sprite;
}

namespace game {

class MissileDrawOrder : public platform::Component {
 public:
  platform::Ref<platform::Sprite> sprite;
  float middleX = 0;     // the world's line between the two towers
  int behindOrder = -1;  // below the floors' own orders
  int frontOrder = 7;

  void onStart() override { apply(); }
  void onFrame(float) override { apply(); }

 private:
  void apply();
  float targetSide_ = 0;  // -1 or +1 once the target is known
};

}  // namespace game

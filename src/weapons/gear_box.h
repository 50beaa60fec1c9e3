// The gear box: grows a spinning saw gear at its launch point, throws it with an impulse
// along the launch point's right axis and takes it back 3 s after the card, handing the
// turn over at that moment. The gear hurts every opposing floor it enters on its way.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/tween/tween_handle.h"
#include "towers/common_details_box.h"

namespace platform {
class PhysicsBody;
}

namespace game {

class GearBox : public CommonDetailsBox {
 public:
  platform::Ref<platform::Sprite> GearImg;
  platform::NodeRef FirePosition;  // its right axis is the throw direction
  platform::Ref<platform::PhysicsBody> RbGearObj;
  platform::NodeRef GearObj;       // RbGearObj's node
  float fireSpeed = 500;           // impulse strength of a throw
  float scaleTime = 1;             // growth at the launch point, and delay before the throw
  float maxScale = 1;
  float rotationSpeed = 360;       // degrees per second, clockwise as the player sees it
  float rotationDuration = 0;
  platform::RoutineHandle rotationRoutine{};

  void onStart() override;
  void FireMethod() override;

  void SetPositionGear();
  void FireWithForce();
  void ResetGear();
  void StopRotation();
  platform::Routine RotateGear();

 private:
  platform::TweenHandle speedDecay_{};
  float launchSpeed_ = 500;  // the template's fireSpeed, restored before every throw
  bool launchSpeedKnown_ = false;
};

}  // namespace game

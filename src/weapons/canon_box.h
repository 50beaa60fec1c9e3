// The cannon box: a recoil sequence of its three parts that launches a fireball by an
// impulse 0.8 s in. No card fires it (its box number lies outside the card range): only
// FireMovement() starts it, and it hands no turn over.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "towers/common_details_box.h"

namespace platform {
class PhysicsBody;
}

namespace game {

class CanonBox : public CommonDetailsBox {
 public:
  platform::Ref<platform::PhysicsBody> fireballRb;
  float launchForce = 5;
  platform::Vec2 fireDirection{1, 1};  // normalised before use
  bool isSequencePlaying = false;

  void onCreate() override;
  void FireMovement();
  void LaunchFireball();
};

}  // namespace game

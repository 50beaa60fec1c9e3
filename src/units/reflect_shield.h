// A trigger area that turns the enemy's projectiles into the player's: an "EnemyBall" with a
// physics body that enters it becomes a "PlayerBall" and flies back with its horizontal speed
// reversed. Everything else passes unchanged.
#pragma once

#include "platform/core/component.h"

namespace game {

class ReflectShield : public platform::Component {
 public:
  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game

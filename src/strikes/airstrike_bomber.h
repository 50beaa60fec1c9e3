// The bomber plane: flies across the screen and, 3 seconds after it was created, hands
// the turn to the other side and goes. `targets` is the launching manager's target list
// itself (not a copy), so floors destroyed during the flight drop out of it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <vector>

namespace game {

class AirstrikeBomber : public platform::Component {
 public:
  bool IsEnemy = false;
  float speed = 5;
  std::vector<platform::NodeRef>* targets = nullptr;

  void onStart() override;
  void onFrame(float dt) override;
  void DestObj();
};

}  // namespace game

// The heal drone: flies to its own side's weakest floor, heals it by 30 with a green
// blink and hands the turn over.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game {

class HealDrone : public platform::Component {
 public:
  bool IsEnemy = false;
  platform::NodeRef target;
  int healAmount = 30;

  void onStart() override;

 private:
  platform::Routine flight();
};

}  // namespace game

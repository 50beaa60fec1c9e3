// The attack drone: flies to its drop place, waits there, and hands the turn over when
// it starts to leave.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game {

class AirStrikeManager;
class EnemyStrikeManager;

class DroneScript : public platform::Component {
 public:
  bool IsEnemy = false;
  platform::NodeRef firePlacePosition;
  platform::Ref<AirStrikeManager> airStrikeManager;
  platform::Ref<EnemyStrikeManager> enemyStrikeManager;

  void onStart() override;

 private:
  platform::Routine flight();
};

}  // namespace game

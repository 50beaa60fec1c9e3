// The bomber plane (card 11): flies straight across, fires a salvo of five missiles at the
// opposing floors in turn, one every 0.1 s, and 3 seconds after it was created hands the
// turn to the other side and goes. `targets` is the launching manager's target list itself
// (shared, not a copy), so floors destroyed or added during the flight change the later
// aims.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"
#include "strikes/strike_manager.h"

#include <memory>

namespace game {

class AirstrikeBomber : public platform::Component {
 public:
  bool IsEnemy = false;
  float speed = 5;
  platform::Template missileTemplate;  // carries a Missile
  platform::NodeRef missileSpawnPoint;
  std::shared_ptr<StrikeTargets> targets;  // the manager's list itself; null: no target
  float planeMoveDistance = 100;
  int currentTargetIndex = 0;

  void onStart() override;
  void MoveBomber();
  void MoveBomberFromEnemy();
  platform::Routine FireMissile();
  platform::Routine FireMissileFromEnemy();
  void DestObj();

 private:
  platform::Routine salvo(const char* tag);
};

}  // namespace game

// The twin laser box: sends two twin-laser projectiles a quarter second apart. Each one
// spreads its balls over the opposing tower's height, shocks every floor of that tower
// for 30 when it arrives (60 per floor per firing) and is removed 2 s later; only the
// first of the two hands the turn over.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"
#include "towers/common_details_box.h"

namespace game {

class TwinLaserBox : public CommonDetailsBox {
 public:
  platform::NodeRef FirePosition;   // where the projectiles start
  platform::Template LaserTemplate;  // root carries a TwinLaserFire

  void onStart() override;
  void FireMethod() override;
  platform::Routine LaserFire();
};

}  // namespace game

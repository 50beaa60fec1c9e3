// A simpler twin-laser motion: the object glides forward while its two end points spread
// apart, all over moveDuration. No box fires it (scenes::twinLaserSparkTemplate carries it).
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class TwinLaser : public platform::Component {
 public:
  platform::NodeRef Pos1;
  platform::NodeRef Pos2;
  float moveDuration = 1;
  float moveDistance = 2;
  float forwardDistance = 5;

  void onStart() override;
};

}  // namespace game

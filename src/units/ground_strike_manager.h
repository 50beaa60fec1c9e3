// Holds the templates of the ground units that a side ground sends out.
#pragma once

#include "platform/core/component.h"
#include "platform/core/template.h"

namespace game {

class GroundStrikeManager : public platform::Component {
 public:
  platform::Template TeslaCoil;
  platform::Template Robots;
  platform::Template LaserTank;
  platform::Template DroneHive;

 protected:
  // Creates a unit of `tmpl` at this node's world position with no rotation, tagged for
  // its side; returns the new node (empty when the template is missing).
  platform::NodeRef createUnit(const platform::Template& tmpl, bool isEnemy);
};

}  // namespace game

// Keeps a hero's drawing standing on its tower's top floor. The hero's node (its reach and
// the point its shots leave from) rises a fixed step for every floor added, less than a
// floor's height, and only a destroyed floor sets it right again; over a few added floors it
// sinks into its tower, and the figure with it would stand in front of a lower floor. This
// lifts the figure alone back onto the top floor (riding up with a floor as it grows in) and
// leaves it where the node puts it otherwise: the drop in, the hover, the moves down. Only
// looks: nothing in the match reads the figure's node.
#pragma once

#include "platform/core/component.h"

namespace game {

class HeroFigureFooting : public platform::Component {
 public:
  float floorTopAbove = 0.47f;  // world units from a floor's centre up to its top
  float liftRate = 8;           // per second: how fast the figure follows the floor's top

  void onStart() override;
  void onFrame(float dt) override;

 private:
  float restingLocalY_ = 0;  // where the figure stands under the hero's node when not lifted
  float lift_ = 0;           // world units the figure stands above that
};

}  // namespace game

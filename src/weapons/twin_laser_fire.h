// One twin-laser projectile: two balls joined by a beam line. On its way the balls spread
// to the heights of the opposing tower's first and last floors; on arrival it shocks every
// floor of that tower for 30 through the tower generator, whatever it touches, and removes
// itself 2 s later. The one with IsFirst false hands the turn over just before it goes.
//
// With no opposing floor left it flies level to the opposing tower's foot; the empty
// shock hurts nobody and the hand-over still happens.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class BeamLine;
}

namespace game {

class TwinLaserFire : public platform::Component {
 public:
  bool IsEnemy = false;
  platform::NodeRef UpperBall;
  platform::NodeRef LowerBall;
  platform::Ref<platform::BeamLine> lineRenderer;
  bool IsFirst = false;  // true on the second projectile of a firing; false hands the turn over
  float upperballpos = 0;  // world y for UpperBall
  float lowerballpos = 0;  // world y for LowerBall
  float xpos = 0;          // world x the projectile flies to
  float enableLineRendererDistance = 0.05f;

  // Runs at the start step, after the firing box has set IsEnemy and IsFirst.
  void onStart() override;

  void moveobjectFromPlayer(float upperBallpos, float lowerBallpos);
  void moveobjectFromEnemy(float upperBallpos, float lowerBallpos);
  platform::Routine DestroyObj();

 private:
  void fly(float upperBallpos, float lowerBallpos);
  bool shocked_ = false;
};

}  // namespace game

// The laser box: charges for 1.5 s, draws a beam whose end sweeps out to targetX while the
// gun sways between two neighbouring opposing floors, then moves its pulsing damage point
// to the beam's end, burns there for stopDelay seconds and shuts down. The turn passes at
// the shutdown; the gun turns back to rest 4 s later.
//
// Against a tower without floors nothing fires and the turn does not pass (an error line
// is written); the match is over by then.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "towers/common_details_box.h"

#include <vector>

namespace platform {
class BeamLine;
}

namespace game {

class LaserDamage;

class LaserBox : public CommonDetailsBox {
 public:
  platform::Ref<platform::ParticleEffect> PreParticle;    // charging
  platform::Ref<platform::ParticleEffect> StartBeam;      // beam effect at the gun
  platform::Ref<platform::ParticleEffect> StartParticle;  // sparks at the gun
  platform::Ref<platform::BeamLine> laser;                // point 1 is the beam's end
  platform::NodeRef LaserDamagePoint;
  platform::Ref<game::LaserDamage> LaserDamage;
  platform::Ref<platform::ParticleEffect> EndBeam;  // its position is where the point goes
  platform::Ref<platform::ParticleEffect> EndParticle;
  platform::Ref<platform::ParticleEffect> AfterDamageParticle;
  float targetX = 48;    // beam end x in the beam line's own coordinates
  float duration = 1;    // counted sweep time (counted once every three frames)
  float stopDelay = 0;   // seconds the damage point burns at the beam's end

  void onStart() override;
  void FireMethod() override;
  platform::Routine LaserOn(std::vector<platform::NodeRef> FirstFloor);

 private:
  float aimAngle(const platform::NodeRef& target) const;
  void rotateGun(float angle, float seconds, bool easeInOutSine);
};

}  // namespace game

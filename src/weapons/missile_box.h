// The missile box: launches its missiles 0.15 s apart; they home on a shared target floor
// that changes at random every targetSwitchInterval seconds, hurt every opposing floor they
// cross and return to the launcher when they reach the target. The turn passes 0.5 s after
// the last launch, while missiles may still fly.
//
// A missile whose target floor is gone picks another live floor at once. With no opposing
// floor left there is no target: a missile in flight goes straight back to its launcher,
// and the turn still passes on time.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "towers/common_details_box.h"

#include <functional>
#include <vector>

namespace game {

class MissileBox : public CommonDetailsBox {
 public:
  std::vector<platform::NodeRef> MissileNodes;  // in launch order; one firing launches all
  platform::NodeRef target;                     // shared by every missile in flight
  float speed = 6;                              // world units per second
  float targetSwitchInterval = 0.5f;
  std::vector<platform::Ref<platform::ParticleEffect>> MissileParticle;  // by missile index

  void onStart() override;
  void FireMethod() override;

  platform::Routine OneByOneMissile();
  void FireMissile(platform::NodeRef missile, platform::NodeRef launchPoint,
                   platform::Ref<platform::ParticleEffect> missileParticle);
  void SetNewTarget();
  void LookAtTargetSmooth(platform::NodeRef missile, std::function<void()> onComplete);
  platform::Routine MoveToTarget(platform::NodeRef missile, platform::Ref<platform::ParticleEffect> missileParticle);

 private:
  std::vector<platform::RoutineHandle> flights_;  // by missile index
};

}  // namespace game

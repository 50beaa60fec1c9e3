// Damage script of the laser box's damage point, with the size pulse that the laser box
// drives while it works. A hit needs no reaction: the point keeps burning.
#pragma once

#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "towers/damage_common_script.h"

namespace game {

class LaserDamage : public DamageCommonScript {
 public:
  bool isScaling = false;
  float scaleSpeed = 1;   // factor change per second
  float minScale = 0.5f;
  float maxScale = 1.5f;
  platform::Vec3 initialScale{1, 1, 1};  // local scale at creation; the pulse multiplies it

  void onCreate() override;
  void DamageMethod() override {}

  // Starts the pulse from factor 1, growing, unless it already runs (then nothing happens).
  void StartScaling();
  // The pulse ends on its next frame; the point keeps the scale it has then.
  void StopScaling();

 private:
  platform::Routine ScaleObject();
  // A pulse told to stop ends on its next frame; a restart before then replaces it
  // instead of running beside it.
  platform::RoutineHandle pulse_{};
};

}  // namespace game

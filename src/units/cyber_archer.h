// The archer hero: stands on the player's tower and follows its top.
#pragma once

#include "platform/core/statics.h"
#include "platform/tween/tween_handle.h"
#include "units/hero_common_details.h"

namespace game {

class CyberArcher : public HeroCommonDetails {
 public:
  static inline platform::StaticRef<CyberArcher> Instance;

  float hoverDistance = 0.2f;
  float hoverDuration = 1;
  float moveAmount = 0.7f;
  platform::TweenHandle hoverTween;  // the running hover swing, if any
  bool IsEnemy = false;

  void onCreate() override;
  void onStart() override;
  void StartHoverEffect();
  void MoveUp() override;
  void StopHoverAndMove(platform::Vec3 newposition) override;
};

}  // namespace game

// The archer hero: stands on the player's tower and follows its top.
#pragma once

#include "units/hero_common_details.h"

namespace game {

class CyberArcher : public HeroCommonDetails {
 public:
  static inline platform::Ref<CyberArcher> Instance;

  float hoverDistance = 0.2f;
  float hoverDuration = 1;
  float moveAmount = 0.7f;
  bool IsEnemy = false;

  void onCreate() override;
  void onStart() override;
  void MoveUp() override;
  void StopHoverAndMove(platform::Vec3 newposition) override;
};

}  // namespace game

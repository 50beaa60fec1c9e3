// Base of the tower heroes. The tower generators place a hero above the top floor and
// tell it when the tower grows (MoveUp) or has shifted (StopHoverAndMove).
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/statics.h"
#include "towers/tower_links.h"

namespace platform {
class SkeletonAnimation;
}

namespace game {

class HeroCommonDetails : public platform::Component, public TowerHero {
 public:
  static inline const platform::StaticRef<HeroCommonDetails> Instance;  // a plain HeroCommonDetails, at creation

  platform::Ref<platform::SkeletonAnimation> SkeletonAnimation;  // the figure's animation player, if any

  void onCreate() override;

  void MoveUp() override {}
  virtual void MoveDown() {}
  // newposition: world position of the standing point.
  void StopHoverAndMove(platform::Vec3 newposition) override {}
  // A plain hero has no side; the archer and the wizard set their IsEnemy.
  void standOnEnemyTower() override {}
};

}  // namespace game

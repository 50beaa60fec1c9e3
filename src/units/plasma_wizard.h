// The wizard hero: fires from the enemy's tower at the player's ground units, playing its
// "Fire" animation while it shoots.
#pragma once

#include "units/defending_hero.h"

namespace game {

class PlasmaWizard : public RegisteredHero<PlasmaWizard> {
 public:
  PlasmaWizard()
      : RegisteredHero({.onEnemyTower = true, .targetTag = "PlayerObj", .ballTag = "WizardBall", .grownScale = 0.055f,
                        .animatesShots = true}) {
    hoverDistance = 0.05f;
  }
};

}  // namespace game

// The archer hero: fires from the player's tower at the enemy's ground units.
#pragma once

#include "units/defending_hero.h"

namespace game {

class CyberArcher : public RegisteredHero<CyberArcher> {
 public:
  CyberArcher()
      : RegisteredHero({.onEnemyTower = false, .targetTag = "EnemyObj", .ballTag = "ArcherBall", .grownScale = 0.16f,
                        .logsMoves = true}) {}
};

}  // namespace game

// The enemy's strike manager: its target list holds the player's floors, its drones carry
// it in their enemyStrikeManager field, and it logs each bomber it sends.
#pragma once

#include "strikes/strike_manager.h"

namespace game {

class EnemyStrikeManager : public StrikeManager {
 public:
  EnemyStrikeManager() : StrikeManager(true) {}
};

}  // namespace game

// The player's strike manager: its target list holds the enemy's floors, and its drones
// carry it in their airStrikeManager field.
#pragma once

#include "strikes/strike_manager.h"

namespace game {

class AirStrikeManager : public StrikeManager {
 public:
  AirStrikeManager() : StrikeManager(false) {}
};

}  // namespace game

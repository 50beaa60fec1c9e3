// The card-id table, one for both sides: what a card id does for the side that played it.
// Ids 1 to 6 fire the own box of that number or add a floor of it (the tower side does
// that itself, it owns the floors); ids 7 to 13 are the special attacks below; any other
// id does nothing and hands nothing over.
#pragma once

namespace platform {
class Log;
}

namespace game {

class AirStrikeLauncher;
class GroundUnitSpawner;
class TowerSide;

inline constexpr int kHighestBoxCard = 6;
inline constexpr int kShockWaveDamage = 40;

// What a side's special card reaches, with the names its warning uses when one is missing.
struct CardReach {
  GroundUnitSpawner* ground = nullptr;
  AirStrikeLauncher* strikes = nullptr;
  TowerSide* opposing = nullptr;  // the other side's generator: the shock wave runs there
  const char* groundName = "";
  const char* strikesName = "";
  const char* opposingName = "";
};

// Applies special attack `cardId` (7 to 13); any other id does nothing. A missing target
// logs "<name> is missing".
void applySpecialCard(int cardId, const CardReach& reach, platform::Log& log);

}  // namespace game

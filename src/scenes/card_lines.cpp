#include "scenes/card_lines.h"

#include "scenes/tuning/strikes.h"
#include "scenes/tuning/units.h"
#include "scenes/tuning/weapons.h"
#include "strikes/heal_drone.h"
#include "towers/card_table.h"

#include <fmt/format.h>

namespace scenes {

namespace {
namespace tw = tuning::weapons;
namespace tu = tuning::units;
namespace ts = tuning::strikes;

// Cards 1 to 6 fire the side's own box of that number; with none standing they add one as
// a new floor on top, at its full health (towers/tower_side.cpp, applyCard).
std::string boxLine(int id, const char* name, const char* box, int health) {
  return fmt::format("{} \u00b7 {}: fires your {}, or adds one as a floor (+{} health)", id, name, box, health);
}
}  // namespace

std::string cardLine(int cardId) {
  switch (cardId) {
    case tw::kMortarBoxNumber: return boxLine(cardId, "Mortar", "mortar", tw::kMortarHealth);
    case tw::kMissileBoxNumber: return boxLine(cardId, "Missile", "missile box", tw::kMissileHealth);
    case tw::kLaserBoxNumber: return boxLine(cardId, "Laser", "laser box", tw::kLaserHealth);
    case tw::kTwinLaserBoxNumber: return boxLine(cardId, "Twin laser", "twin laser", tw::kTwinLaserHealth);
    case tw::kGearBoxNumber: return boxLine(cardId, "Gear", "gear box", tw::kGearHealth);
    case tw::kFlameBoxNumber: return boxLine(cardId, "Flame", "flame box", tw::kFlameHealth);
    // The ground units fire at the other tower until they are gone (the other hero's shots
    // wear them down), and only then does the turn pass.
    case 7: return "7 \u00b7 Robot: drives up and shoots the enemy's floors until it is brought down";
    case 8:
      return fmt::format("8 \u00b7 Tesla coil: zaps the enemy's floors, {:.0f} a bolt, for about {:.0f} s",
                         tu::kTeslaBulletDamage, tu::kTeslaMaxHealth / tu::kTeslaDecay);
    case 9:
      return fmt::format("9 \u00b7 Laser tank: fires bursts of {} bolts at the enemy's floors for about {:.0f} s",
                         tu::kLaserShotsPerBurst, tu::kLaserMaxHealth / tu::kLaserDecay);
    case 10:
      return fmt::format("10 \u00b7 Attack drone: drops {} bombs, {:.0f} each, on the enemy's floors", ts::kDroneBombs,
                         ts::kDroneBombDamage);
    case 11:
      return fmt::format("11 \u00b7 Bomber: fires missiles that hit every enemy floor they cross, {:.0f} each",
                         ts::kBomberMissileDamage);
    case 12: return fmt::format("12 \u00b7 Shock wave: hits every floor of the enemy's tower for {}", game::kShockWaveDamage);
    case 13: return fmt::format("13 \u00b7 Heal drone: gives your weakest floor {} health back", game::HealDrone::kHeal);
    default: return {};
  }
}

}  // namespace scenes

// Who meets whom in the battle, as trigger filters. Every contact that has a meaning in the
// rules is kept and nothing else pairs:
//   shots (balls, missiles, gears, flames, laser points, unit bullets, bombs) hurt floors;
//   hero shots hurt ground units;
//   a hero's reach sees ground units;
//   a reflect shield turns shots back.
// Shots never meet shots, floors never meet floors, and a shot passes through units.
#pragma once

#include <cstdint>

#include "platform/physics/collider.h"

namespace game::contact {

inline constexpr uint16_t kFloor = 1u << 1;
inline constexpr uint16_t kShot = 1u << 2;
inline constexpr uint16_t kHeroShot = 1u << 3;
inline constexpr uint16_t kUnit = 1u << 4;
inline constexpr uint16_t kHeroReach = 1u << 5;
inline constexpr uint16_t kShield = 1u << 6;

inline constexpr platform::CollisionFilter kFloorFilter{kFloor, kShot, 0};
inline constexpr platform::CollisionFilter kShotFilter{kShot, static_cast<uint16_t>(kFloor | kShield), 0};
inline constexpr platform::CollisionFilter kHeroShotFilter{kHeroShot, kUnit, 0};
inline constexpr platform::CollisionFilter kUnitFilter{kUnit, static_cast<uint16_t>(kHeroShot | kHeroReach), 0};
inline constexpr platform::CollisionFilter kHeroReachFilter{kHeroReach, kUnit, 0};
inline constexpr platform::CollisionFilter kShieldFilter{kShield, kShot, 0};

}  // namespace game::contact

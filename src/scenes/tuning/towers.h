// Tuning of the towers, where their heroes appear, in one place for a
// designer (the heroes and ground units themselves: tuning/units.h). World units (a floor is 1 unit tall, the ground line is y = 0); seconds.
#pragma once

#include "platform/core/math.h"

namespace scenes::tuning::towers {

// --- building ---
inline constexpr float kFloorHeight = 1.0f;          // vertical distance between floors
inline constexpr float kDelayBetweenFloors = 0.15f;  // seconds between floors of the build
// Built floors stand at x = -2 (player) and +2 (enemy), fixed by the tower rules; the
// generators stand on the same x so that their slots are straight above them.
inline constexpr float kTowerX = 2.0f;
// Floor i stands at generator y + floorHeight * (i + 1.1); this puts the bottom of a
// floor box (0.94 units tall) on the ground line.
inline constexpr float kGeneratorY = -0.63f;
inline constexpr int kFloorSlots = 16;

// --- heroes (archer on the player's tower, wizard on the enemy's) ---
inline constexpr bool kPlayerArcher = true;
inline constexpr bool kEnemyWizard = true;
inline constexpr float kHeroSpawnY = 7.5f;  // heroes drop in from above the towers

// --- health bar (canvas reference pixels) ---
inline constexpr platform::Vec2 kHealthBarSize{760, 44};
inline constexpr platform::Vec2 kAvatarSize{96, 96};
// Negative: each avatar rides on its own colour, beside the meeting point, instead of
// both covering it.
inline constexpr float kAvatarOffsetX = -52;
inline constexpr float kBarSmoothSpeed = 2;
// Each tower's total under its end of the bar (from the bar's centre), between the avatars'
// lowest reach and the turn banner; 42 reference pixels are 14 sp.
inline constexpr platform::Vec2 kTotalCentre{290, -72};
inline constexpr platform::Vec2 kTotalSize{170, 50};
inline constexpr float kTotalFontSize = 42;

}  // namespace scenes::tuning::towers

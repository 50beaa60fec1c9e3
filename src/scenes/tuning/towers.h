// Tuning of the towers, their heroes and the stand-in units and air strikes, in one place
// for a designer. World units (a floor is 1 unit tall, the ground line is y = 0); seconds.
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
inline constexpr float kHeroSpawnY = 7.5f;     // heroes drop in from above the towers
inline constexpr float kHeroHeight = 0.8f;     // world units once grown in
inline constexpr float kArcherScale = 0.16f;   // the generator grows the archer to this
inline constexpr float kWizardScale = 0.055f;  // and the wizard to this

// --- side grounds and stand-in ground units ---
inline constexpr float kSideGroundX = 4.6f;  // the player's at -x, the enemy's at +x
inline constexpr float kSideGroundY = 0.35f;
inline constexpr float kUnitHeight = 0.7f;
// Health per second of the stand-in robot (its own default is 1, plus 10 a second from a
// hero that the stand-in heroes do not fire).
inline constexpr float kStandInRobotDecay = 11.0f;

// --- strike managers ---
inline constexpr platform::Vec3 kStrikeStart{7.0f, 7.5f, 0.0f};  // mirrored in x for the player
inline constexpr float kBombDropY = 8.0f;                        // above the opposing tower
inline constexpr float kBomberMissileDamage = 12;  // one-off, on every floor it crosses
inline constexpr float kBomberMissileSpeed = 10;   // world units per second

// --- health bar (canvas reference pixels) ---
inline constexpr platform::Vec2 kHealthBarSize{760, 44};
inline constexpr platform::Vec2 kAvatarSize{96, 96};
// Negative: each avatar rides on its own colour, beside the meeting point, instead of
// both covering it.
inline constexpr float kAvatarOffsetX = -52;
inline constexpr float kBarSmoothSpeed = 2;

}  // namespace scenes::tuning::towers

// Tuning of the air strikes (cards 10, 11 and 13), in one place for a designer. World
// units (a floor is 1 unit tall, the ground line is y = 0, the towers stand at x = -2 and
// +2); seconds; health points.
//
// Balance: floors have 100 to 130 health (tuning/weapons.h). The bomber's five missiles
// hurt every opposing floor they cross, so it is worth about 60 against a short tower and
// more against a tall one; the attack drone's three bombs go to random floors, about 3 x 28
// when they all land; the heal drone gives 30 back to the weakest own floor.
#pragma once

#include "platform/core/math.h"

namespace scenes::tuning::strikes {

// --- where the air units of a side start and drop (the player's side mirrored in x) ---
// High on the own side, just past the edge of a 9:16 screen (which shows x from -4.5 to
// 4.5): the drones fly in, and the bomber is on screen while it fires its salvo.
inline constexpr platform::Vec3 kStart{5.5f, 7.5f, 0.0f};
// The attack drone's drop place: just on the own side of the middle, above both towers,
// so that its swings (at one floor above the chosen floor) never touch the target tower.
inline constexpr platform::Vec2 kBombDrop{0.3f, 6.5f};

// --- bomber (card 11) ---
inline constexpr float kBomberSpeed = 5;           // world units per second
inline constexpr float kPlaneMoveDistance = 100;   // one flight leg
inline constexpr float kBomberMissileDamage = 12;  // one-off, on every floor it crosses
inline constexpr float kBomberMissileSpeed = 10;   // world units per second

// --- attack drone (card 10) ---
inline constexpr int kDroneBombs = 3;
inline constexpr float kDroneBombDamage = 28;  // one-off, then the bomb stops
inline constexpr float kDroneBombRadius = 0.14f;
// Where a bomb hangs before its swing, below the drone's middle: at the forward swing's
// end it is released about 0.6 below the drone, which stands 1 above the chosen floor, so
// it flies in level with that floor, under the one above.
inline constexpr platform::Vec3 kBombHang{0.0f, -0.7f, 0.0f};
// The push lasts one physics step (0.02 s) on a bomb of 1 kg: 225 gives it 4.5 units a
// second towards the opposing tower, enough to cross the 1 unit of air before it falls
// below its floor.
inline constexpr float kBombForce = 225;
inline constexpr platform::Vec2 kPlayerForceDirection{1.0f, 0.1f};
inline constexpr platform::Vec2 kEnemyForceDirection{-1.0f, 0.1f};
inline constexpr float kDroneCurveHeight = 3;
inline constexpr int kDroneWaypoints = 5;
inline constexpr int kDroneSpeed = 5;
inline constexpr float kPendulumAngle = 30;
inline constexpr float kPendulumDuration = 1;
inline constexpr float kWingFrameSeconds = 0.2f;  // both drones


}  // namespace scenes::tuning::strikes

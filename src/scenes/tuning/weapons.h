// Tuning of the weapon boxes and their projectiles, in one place for a designer.
//
// Units: health and damage in health points; a continuous damage is per physics step
// (50 steps a second); distances marked "world" in world units (a floor is 1 unit tall),
// the others in a box's own units (a floor box is built at scale 0.065, so 1 world unit is
// about 15.4 box units); times in seconds.
//
// Balance target: a match of a few minutes. Floors have 100 to 130 health, so a floor
// falls to two focused attacks (or three spread ones), and one firing is worth about 40
// to 100 health against a tower of three to five floors. Autoplayed levels 2 to 30 end
// after 1 to 4 minutes with a few floors lost on each side.
//
// Hits that land on one floor within half a second of each other overlap on its health
// bar, and the floor keeps only part of the earlier one (its bar restarts from what it
// shows). Measured against towers of 1 / 3 / 5 floors of plenty of health:
//   mortar      3 balls x 22, 0.5 s apart, on or near the top floor   at most 66 a firing;
//               in autoplayed matches (levels 1-40, seeds 1-120, 252 firings) it dealt
//               46 on average: all three balls in half of the firings, nothing in one of
//               ten; 50 against 3 floors, 39 against 5 (few firings each)
//   missile     4 x 20, 0.15 s apart: overlapping hits on one floor,
//               but every floor crossed is hurt                        ~38 / ~70 / ~85
//   laser       40 on each floor the burning point enters at the beam's
//               end (it sways between two neighbours)                 40 / 80 / 80-120
//   twin laser  30 twice, 0.25 s apart, on every floor (fixed)         45 per floor: strong
//               against tall towers, so it is the most fragile box
//   gear        40 on each floor it crosses (one or two)               40 / 40-80 / 40-80
//   flame       25 on each floor the sweep enters, first to last        25 / 75 / 125
//
// The laser and the flame hit once per floor entered rather than per physics step: a
// floor burnt to nothing would otherwise be destroyed again on every step of the quarter
// second before it goes, and each hit shows its number.
#pragma once

#include "platform/core/math.h"

namespace scenes::tuning::weapons {

// --- the box frame (box units) ---
inline constexpr float kFloorScale = 0.065f;     // the scale the tower gives every floor
inline constexpr float kBoxWidth = 22.0f;        // ~1.43 world: leaves a little air at the sides
inline constexpr float kBoxHeight = 14.5f;       // ~0.94 world: a seam shows between floors
inline constexpr float kHealthBarWidth = 17.0f;
inline constexpr float kHealthBarHeight = 2.0f;
inline constexpr float kHealthBarY = 5.6f;
inline constexpr float kTrimX = -2.0f;       // the side's trim on the body's lower band
inline constexpr float kTrimY = -5.3f;
inline constexpr float kTrimWidth = 11.0f;       // above the box's middle, inside its top band

// --- health of each box type ---
inline constexpr int kMortarHealth = 120;
inline constexpr int kMissileHealth = 110;
inline constexpr int kLaserHealth = 115;
inline constexpr int kTwinLaserHealth = 100;
inline constexpr int kGearHealth = 130;
inline constexpr int kFlameHealth = 110;
inline constexpr int kCanonHealth = 110;

// --- box numbers: the card that fires each type (ids 1 to 6); the cannon has none ---
inline constexpr int kMortarBoxNumber = 1;
inline constexpr int kMissileBoxNumber = 2;
inline constexpr int kLaserBoxNumber = 3;
inline constexpr int kTwinLaserBoxNumber = 4;
inline constexpr int kGearBoxNumber = 5;
inline constexpr int kFlameBoxNumber = 6;
// Card ids above 6 are special attacks and never reach a floor, so no card fires it.
inline constexpr int kCanonBoxNumber = 7;

// --- mortar ---
inline constexpr int kMortarBalls = 3;
inline constexpr float kMortarBallDamage = 22;     // one-off
inline constexpr float kMortarBallRadius = 2.2f;   // box units (~0.14 world)
inline constexpr float kMortarBallGravityScale = 1;
inline constexpr float kMortarFireAngle = 45;
inline constexpr float kMortarCooldown = 2;
inline constexpr float kMortarDelayBetweenShots = 0.5f;

// --- missile ---
inline constexpr int kMissiles = 4;
inline constexpr float kMissileDamage = 20;        // one-off, on every floor entered
inline constexpr float kMissileSpeed = 7;          // world units per second
inline constexpr float kMissileLength = 5.0f;      // box units
inline constexpr float kMissileThickness = 1.6f;

// --- laser ---
inline constexpr float kLaserDamage = 40;  // one-off, on every floor the burning point enters
// The burn at the beam's end: with the gun still swaying there, the point brushes one or
// two neighbouring floors for about this long.
inline constexpr float kLaserStopDelay = 1.2f;
inline constexpr float kLaserSweepDuration = 1;     // counted time (about 3 s of real time)
// Reach of the beam from the gun's pivot, world units: just past the middle of the
// opposing tower, which stands about 4 units away.
inline constexpr float kLaserReachWorld = 4.2f;
inline constexpr float kLaserPointRadius = 7.0f;    // box units (~0.45 world), pulsing 0.5x to 1.5x

// --- twin laser ---
inline constexpr float kTwinLaserBallRadius = 2.0f;  // box units

// --- gear ---
inline constexpr float kGearDamage = 40;            // one-off, on every floor entered
inline constexpr float kGearFireSpeed = 500;        // impulse
inline constexpr float kGearMass = 80;              // 500 / 80 = ~6.3 world units a second
inline constexpr float kGearRadius = 3.0f;          // box units at scale 1; it grows to 2.5x in flight
inline constexpr float kGearRotationDuration = 3;   // spins stop before the next readying at 3.15 s
inline constexpr float kGearThrowTilt = -12;        // degrees: the throw dips toward lower floors

// --- flame ---
inline constexpr float kFlameDamage = 25;  // one-off, on every floor the sweep enters
// The flame jet, from its start along the nozzle, in box units: reaches from just before
// the opposing tower to well past it, so that the sweep from the first to the last floor
// crosses every floor in between.
inline constexpr float kFlameJetStart = 40.0f;   // ~2.6 world
inline constexpr float kFlameJetLength = 75.0f;  // ~4.9 world
inline constexpr float kFlameJetThickness = 7.0f;

// --- cannon ---
inline constexpr float kCanonFireballDamage = 30;
inline constexpr float kCanonLaunchForce = 5;
inline constexpr float kCanonFireballRadius = 2.5f;

}  // namespace scenes::tuning::weapons

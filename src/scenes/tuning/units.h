// Tuning of the ground units, their bullets, the side grounds and the tower heroes, in one
// place for a designer. World units (a floor is 1 unit tall, the ground line is y = 0),
// seconds, health points.
#pragma once

#include "platform/core/math.h"

namespace scenes::tuning::units {

// Units are built in unit-local units and scaled by this: the shot animations move parts by
// a few local units (the robot's recoil of 0.6, the coil's emitter between 4 and 5). A unit's
// root stands kUnitRootHeight local units above the ground line.
inline constexpr float kUnitScale = 0.12f;
inline constexpr float kUnitRootHeight = 5;

// --- side grounds: just off screen on either side, at the units' root height ---
inline constexpr float kSideGroundX = 4.7f;  // the player's at -x, the enemy's at +x
inline constexpr float kSideGroundY = kUnitRootHeight * kUnitScale;

// --- robot (card 7) ---
inline constexpr float kRobotMoveDuration = 3;
inline constexpr float kRobotProjectileSpeed = 5;
inline constexpr float kRobotFireRate = 1;
inline constexpr int kRobotShotsPerBurst = 5;
inline constexpr float kRobotMaxHealth = 100;
inline constexpr float kRobotDecay = 1;        // 100 s without hits
inline constexpr float kRobotBulletDamage = 7;  // per bullet that reaches a floor

// --- tesla coil (card 8) ---
inline constexpr float kTeslaMoveDuration = 3;
inline constexpr float kTeslaProjectileSpeed = 5;
inline constexpr float kTeslaFireRate = 1;
inline constexpr int kTeslaShotsPerBurst = 1;
inline constexpr float kTeslaMaxHealth = 100;
inline constexpr float kTeslaDecay = 10;  // 10 s without hits
inline constexpr float kTeslaBulletDamage = 26;

// --- laser tank (card 9) ---
inline constexpr float kLaserMoveDuration = 3;
inline constexpr float kLaserProjectileSpeed = 5;
inline constexpr float kLaserFireRate = 1;
inline constexpr int kLaserShotsPerBurst = 5;
inline constexpr float kLaserMaxHealth = 100;
inline constexpr float kLaserDecay = 10;  // 10 s without hits
inline constexpr float kLaserBulletDamage = 14;

// --- drone hive ---
inline constexpr float kDroneHiveMoveDuration = 3;

// --- heroes (archer on the player's tower, wizard on the enemy's) ---
inline constexpr float kHeroHeight = 1.05f;     // world units once grown in
inline constexpr float kArcherScale = 0.16f;   // each hero grows to its scale when created
inline constexpr float kWizardScale = 0.055f;
inline constexpr float kArcherFireRate = 1;
inline constexpr float kWizardFireRate = 1;
// The reach, in world units around the hero: from 1 unit behind it to `kReachAhead` in front
// (towards the other tower), from 1 unit above it down to `kReachBelow` under it, so that it
// covers the other side's stopping points whatever the height of the tower.
inline constexpr float kReachBehind = 1.0f;
inline constexpr float kReachAhead = 4.6f;
inline constexpr float kReachAbove = 1.0f;
inline constexpr float kReachBelow = 16.0f;
inline constexpr float kHeroBallRadius = 0.16f;

}  // namespace scenes::tuning::units

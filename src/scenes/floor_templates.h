// The weapon box floors that the tower generators stack, one template per box type, and
// the projectile templates they fire.
//
// Box numbers (the card that fires each type): 1 mortar, 2 missile, 3 laser, 4 twin laser,
// 5 gear, 6 flame. The cannon box has box number 7, outside the cards that fire boxes
// (ids above 6 are special attacks and never reach a floor), so no card fires it and it
// is not in floorTemplates(); its recoil sequence runs only when something calls
// CanonBox::FireMovement().
//
// Each floor template builds, in box units (the tower sets scale 0.065): the box component
// on the root with its trigger area (a BoxCollider trigger, no body), the side-coloured
// silhouette, the moving parts obj1 / obj2 / obj3 its type animates, a health bar, the
// landing, shock and explosion effects, a sound source and the projectiles it reuses.
// `isEnemy` picks the side's colours and the enemy's aiming values; the tower generator
// still sets the box's IsEnemy flag, its tag and its half turn.
#pragma once

#include "platform/core/template.h"

#include <vector>

namespace scenes {

// Index k has box number k + 1.
std::vector<platform::Template> floorTemplates(bool isEnemy);

platform::Template mortarBoxTemplate(bool isEnemy);
platform::Template missileBoxTemplate(bool isEnemy);
platform::Template laserBoxTemplate(bool isEnemy);
platform::Template twinLaserBoxTemplate(bool isEnemy);
platform::Template gearBoxTemplate(bool isEnemy);
platform::Template flameBoxTemplate(bool isEnemy);
platform::Template canonBoxTemplate(bool isEnemy);

// The twin laser box's projectile: two balls and the beam between them (TwinLaserFire).
platform::Template twinLaserProjectileTemplate(bool isEnemy);
// A lighter twin-laser motion (TwinLaser): a pair of sparks gliding forward and spreading
// apart. No box fires it; it is here for effects that want that motion.
platform::Template twinLaserSparkTemplate(bool isEnemy);

}  // namespace scenes

// Templates of the ground units, their bullets, the drone hive and the tower heroes with their
// projectiles. Units are built in unit-local units at tuning::units::kUnitScale and stand on
// the ground line when their root is at the side ground's height; each carries its side's
// colour and faces right (the enemy's units turn themselves half about the vertical axis).
#pragma once

#include "platform/core/template.h"

namespace scenes {

// Ground units (ground_unit_templates.cpp) and the drone hive (drone_hive_template.cpp).
platform::Template robotTemplate(bool isEnemy);
platform::Template teslaCoilTemplate(bool isEnemy);
platform::Template laserTankTemplate(bool isEnemy);
platform::Template droneHiveTemplate(bool isEnemy);

// Their bullets (unit_bullet_templates.cpp); the firing unit tags them for its side.
platform::Template robotBulletTemplate(bool isEnemy);
platform::Template teslaBulletTemplate(bool isEnemy);
platform::Template laserTankBulletTemplate(bool isEnemy);

// Heroes (hero_templates.cpp): a figure on the tower top that grows in, with its reach.
platform::Template archerTemplate();
platform::Template wizardTemplate();
platform::Template archerBallTemplate();
platform::Template wizardBallTemplate();

}  // namespace scenes

// Templates that the towers' side of the battle creates: the tower heroes, the ground
// units that the side grounds send out and the air units of the strike managers. The
// units and air units are simple stand-ins: a silhouette that moves and hands the turn
// over when its action ends.
#pragma once

#include "platform/core/template.h"

namespace scenes {

// Heroes (hero_templates.cpp): a figure on the tower top, grown in by the generator.
platform::Template archerTemplate();
platform::Template wizardTemplate();

// Ground units (ground_unit_templates.cpp).
platform::Template robotTemplate(bool isEnemy);
platform::Template teslaCoilTemplate(bool isEnemy);
platform::Template laserTankTemplate(bool isEnemy);
platform::Template droneHiveTemplate(bool isEnemy);

// Air units (air_strike_templates.cpp).
platform::Template attackDroneTemplate(bool isEnemy);
platform::Template bomberTemplate(bool isEnemy);
platform::Template missileTemplate();  // one bomber missile; the plane tags it
platform::Template healDroneTemplate(bool isEnemy);

}  // namespace scenes

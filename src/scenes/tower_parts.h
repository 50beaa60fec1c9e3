// Templates that the towers' side of the battle creates: the tower heroes and the ground
// units that the side grounds send out (unit_templates.h), and the air units of the strike
// managers.
#pragma once

#include "platform/core/template.h"
#include "scenes/unit_templates.h"

namespace scenes {

// Air units (air_strike_templates.cpp).
platform::Template attackDroneTemplate(bool isEnemy);
platform::Template bomberTemplate(bool isEnemy);
platform::Template missileTemplate();  // one bomber missile; the plane tags it
platform::Template healDroneTemplate(bool isEnemy);

}  // namespace scenes

/*
 * Gathers one side's six weapon floors in an order that callers index, so entries must not be
 * rearranged.
 */
#include "scenes/floor_templates.h"

namespace scenes {

std::vector<platform::Template> floorTemplates(bool isEnemy) {
  return {mortarBoxTemplate(isEnemy),    missileBoxTemplate(isEnemy), laserBoxTemplate(isEnemy),
          twinLaserBoxTemplate(isEnemy), gearBoxTemplate(isEnemy),    flameBoxTemplate(isEnemy)};
}

}  // namespace scenes

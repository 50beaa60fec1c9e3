#include "platform/core/node.h"
#include "platform/draw/sprite.h"
#include "scenes/palette.h"
#include "scenes/tower_parts.h"
#include "scenes/tuning/towers.h"
#include "units/laser_tank.h"
#include "units/robots.h"
#include "units/tesla_coils.h"

namespace scenes {

namespace tt = tuning::towers;

namespace {
platform::Color sideColor(bool isEnemy) { return isEnemy ? palette::kEnemy : palette::kPlayer; }

void silhouette(platform::Node& root, const std::string& image, bool isEnemy, float widthOverHeight) {
  auto& sprite = root.add<platform::Sprite>();
  sprite.image = image;
  sprite.color = sideColor(isEnemy);
  sprite.size = {tt::kUnitHeight * widthOverHeight, tt::kUnitHeight};
  sprite.flipX = isEnemy;  // the enemy's units face left
  sprite.sortingOrder = 4;
}
}  // namespace

platform::Template robotTemplate(bool isEnemy) {
  return {"Robots", [isEnemy](platform::Node& root) {
            silhouette(root, "unit/robot", isEnemy, 0.8f);
            // No hero shoots the stand-in robot, so it runs down at about the pace it would
            // under a hero's fire instead of holding the turn for 100 seconds.
            root.add<game::Robots>().healthDecreaseRate = tt::kStandInRobotDecay;
          }};
}

platform::Template teslaCoilTemplate(bool isEnemy) {
  return {"TeslaCoils", [isEnemy](platform::Node& root) {
            silhouette(root, "unit/tesla", isEnemy, 0.9f);
            root.add<game::TeslaCoils>();
          }};
}

platform::Template laserTankTemplate(bool isEnemy) {
  return {"LaserTank", [isEnemy](platform::Node& root) {
            silhouette(root, "unit/lasertank", isEnemy, 1.6f);
            root.add<game::LaserTank>();
          }};
}

platform::Template droneHiveTemplate(bool isEnemy) {
  return {"DroneHive", [isEnemy](platform::Node& root) { silhouette(root, "unit/dronehive", isEnemy, 1.4f); }};
}

}  // namespace scenes

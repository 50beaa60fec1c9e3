#include "platform/core/node.h"
#include "platform/draw/sprite.h"
#include "scenes/palette.h"
#include "scenes/tower_parts.h"
#include "strikes/airstrike_bomber.h"
#include "strikes/drone_script.h"
#include "strikes/heal_drone.h"

namespace scenes {

namespace {
// Air units are created with the starting place's rotation (the enemy's is turned half
// about y), so one drawing faces the right way on both sides.
void craft(platform::Node& root, const std::string& image, platform::Color color, platform::Vec2 size) {
  auto& sprite = root.add<platform::Sprite>();
  sprite.image = image;
  sprite.color = color;
  sprite.size = size;
  sprite.sortingOrder = 7;
}
platform::Color sideColor(bool isEnemy) { return isEnemy ? palette::kEnemy : palette::kPlayer; }
}  // namespace

platform::Template attackDroneTemplate(bool isEnemy) {
  return {"AttackDrone", [isEnemy](platform::Node& root) {
            craft(root, "strike/drone", sideColor(isEnemy), {1.0f, 0.5f});
            root.add<game::DroneScript>();
          }};
}

platform::Template bomberTemplate(bool isEnemy) {
  return {"Bomber", [isEnemy](platform::Node& root) {
            craft(root, "strike/bomber", sideColor(isEnemy), {2.2f, 0.8f});
            root.add<game::AirstrikeBomber>();
          }};
}

platform::Template healDroneTemplate(bool isEnemy) {
  return {"HealDrone", [isEnemy](platform::Node& root) {
            craft(root, "strike/heal-drone", isEnemy ? palette::kEnemyLight : palette::kPlayerLight, {0.9f, 0.5f});
            root.add<game::HealDrone>();
          }};
}

}  // namespace scenes

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/sprite.h"
#include "scenes/palette.h"
#include "scenes/tower_parts.h"
#include "strikes/airstrike_bomber.h"
#include "strikes/drone_script.h"
#include "strikes/heal_drone.h"
#include "strikes/missile.h"
#include "platform/physics/box_collider.h"
#include "scenes/tuning/towers.h"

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

platform::Template missileTemplate() {
  return {"Missile", [](platform::Node& root) {
            craft(root, "projectile/missile", palette::kMetal, {0.5f, 0.16f});
            // A trigger area without a body: it follows the missile's tween.
            root.add<platform::BoxCollider>(platform::Vec2{0.45f, 0.14f}, true);
            auto& m = root.add<game::Missile>();
            m.Damage = tuning::towers::kBomberMissileDamage;
            m.missileSpeed = tuning::towers::kBomberMissileSpeed;
          }};
}

platform::Template bomberTemplate(bool isEnemy) {
  return {"Bomber", [isEnemy](platform::Node& root) {
            craft(root, "strike/bomber", sideColor(isEnemy), {2.2f, 0.8f});
            platform::Node& spawn = root.world().createNode("MissileSpawnPoint", &root);
            spawn.setLocalPosition({0.2f, -0.45f, 0});
            auto& plane = root.add<game::AirstrikeBomber>();
            plane.missileTemplate = missileTemplate();
            plane.missileSpawnPoint = spawn.ref();
          }};
}

platform::Template healDroneTemplate(bool isEnemy) {
  return {"HealDrone", [isEnemy](platform::Node& root) {
            craft(root, "strike/heal-drone", isEnemy ? palette::kEnemyLight : palette::kPlayerLight, {0.9f, 0.5f});
            root.add<game::HealDrone>();
          }};
}

}  // namespace scenes

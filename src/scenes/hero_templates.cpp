#include "platform/core/node.h"
#include "platform/draw/sprite.h"
#include "scenes/palette.h"
#include "scenes/tower_parts.h"
#include "scenes/tuning/towers.h"
#include "units/cyber_archer.h"
#include "units/plasma_wizard.h"

namespace scenes {

namespace tt = tuning::towers;

namespace {
// The figure is drawn at the size it has once the generator has grown it to `scale`.
void figure(platform::Node& root, const std::string& image, platform::Color color, float scale) {
  root.setLocalScale(platform::Vec3(0));  // grows in from nothing
  auto& sprite = root.add<platform::Sprite>();
  sprite.image = image;
  sprite.color = color;
  const float h = tt::kHeroHeight / scale;
  sprite.size = {h * 0.7f, h};
  // The standing point lies 1.3 above the top floor's centre, about a figure's height over
  // the floor's top: hang the figure from it so that its feet touch the floor.
  sprite.pivot = {0.5f, 1.0f};
  sprite.sortingOrder = 6;
}
}  // namespace

platform::Template archerTemplate() {
  return {"CyberArcher", [](platform::Node& root) {
            figure(root, "hero/archer", palette::kPlayerLight, tt::kArcherScale);
            root.add<game::CyberArcher>();
          }};
}

platform::Template wizardTemplate() {
  return {"PlasmaWizard", [](platform::Node& root) {
            figure(root, "hero/wizard", palette::kEnemyLight, tt::kWizardScale);
            root.add<game::PlasmaWizard>();
          }};
}

}  // namespace scenes

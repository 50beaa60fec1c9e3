#include "units/hero_common_details.h"

#include "units/cyber_archer.h"
#include "units/plasma_wizard.h"

namespace game {

void HeroCommonDetails::onCreate() { Instance = ref<HeroCommonDetails>(); }

void HeroCommonDetails::standOnEnemyTower() {
  if (auto* archer = dynamic_cast<CyberArcher*>(this)) archer->IsEnemy = true;
  if (auto* wizard = dynamic_cast<PlasmaWizard*>(this)) wizard->IsEnemy = true;
}

}  // namespace game

/*
 * Ties the shared TowerSide body to the enemy's tower. A constant set of side values goes to the
 * base constructor, and two overrides hand the body live objects: the target list that mirrors
 * these floors and the receivers a card can reach. The start step publishes this one object
 * through two static handles, so code that reads them earlier does not find it.
 */
#include "towers/enemy_tower_generator.h"

#include "towers/tower_generator.h"
#include "towers/tower_floors.h"
#include "towers/tower_links.h"

namespace game {

namespace {
// The enemy's floors and hero face the other way: a half turn about the vertical axis.
const TowerSideTraits kEnemySide{
    .isEnemy = true,
    .floorTag = "Enemy",
    .builtFloorX = tower_floors::kBuiltFloorX,
    .euler = {0, 180, 0},
    .heroCallName = "GenerateHeros",
    .buildDigitLog = "check number enemy:= ",
    .buildHealthLog = "Enemy Tower Health after adding floor: ",
    .addFloorNumberLog = "check numebr from random range : = ",
    .noMatchingBoxLog = nullptr,
    .addedFloorTakesSlot = true,
    .noCardsLog = "Card is Zero enemy side",
    .shockEndLog = "check player turn",
    .missingFloorError = "The specified floor does not exist.",
    .logsDestroyedIndex = true,
    .firstAndLastLog = "check return",
};
}  // namespace

EnemyTowerGenerator::EnemyTowerGenerator() : TowerSide(kEnemySide) {}

void EnemyTowerGenerator::onStart() {
  Instance = ref<EnemyTowerGenerator>();
  MatchTower::Enemy = ref<MatchTower>();
}

// Hands out the strike manager's own list, not a copy, so edits land there directly. Null when
// that manager is absent.
std::vector<platform::NodeRef>* EnemyTowerGenerator::opposingTargets() {
  auto* strikes = PlayerAirStrikeManager.get();
  return strikes ? &strikes->targetFloors() : nullptr;
}

// References are resolved anew on each call, so a pointer may be null; the three names follow the
// same order as the three pointers.
CardReach EnemyTowerGenerator::cardReach() {
  return {enemySideGround.get(),   enemyairStrikeManager.get(), TowerGenerator::Instance.get(),
          "enemySideGround",        "enemyairStrikeManager",     "TowerGenerator.Instance"};
}

}  // namespace game

/*
 * Supplies the player's half of TowerSide: its constant values and texts, the list that mirrors
 * its floors and the objects its cards act through. The shared body does the work and calls back
 * into these overrides.
 */
#include "towers/tower_generator.h"

#include "towers/enemy_tower_generator.h"
#include "towers/tower_floors.h"
#include "towers/tower_links.h"

namespace game {

namespace {
// TowerSide keeps a reference to this table, not a copy, so it must outlive the generator. A null
// text switches that log off.
const TowerSideTraits kPlayerSide{
    .isEnemy = false,
    .floorTag = "Player",
    .builtFloorX = -tower_floors::kBuiltFloorX,
    .euler = {0, 0, 0},
    .heroCallName = "SpanwHeros",
    .buildDigitLog = "check number player := ",
    .buildHealthLog = "check Floor Health := ",
    .addFloorNumberLog = nullptr,
    .noMatchingBoxLog = "chekc floor",
    .addedFloorTakesSlot = false,
    .noCardsLog = "Card is Zero plaeyr side",
    .shockEndLog = "check Enemy Turn",
    .missingFloorError = nullptr,
    .logsDestroyedIndex = false,
    .firstAndLastLog = nullptr,
};
}  // namespace

TowerGenerator::TowerGenerator() : TowerSide(kPlayerSide) {}

void TowerGenerator::onStart() {
  Instance = ref<TowerGenerator>();
  MatchTower::Player = ref<MatchTower>();
}

// Null without a strike manager; the shared code then builds without mirroring.
std::vector<platform::NodeRef>* TowerGenerator::opposingTargets() {
  auto* strikes = enemyStrikeManager.get();
  return strikes ? &strikes->targetFloors() : nullptr;
}

CardReach TowerGenerator::cardReach() {
  return {playerSideGround.get(),     airStrikeManager.get(), EnemyTowerGenerator::Instance.get(),
          "playerSideGround",          "airStrikeManager",     "EnemyTowerGenerator.Instance"};
}

}  // namespace game

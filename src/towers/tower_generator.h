// The player's tower generator (left tower): builds the tower from the level's floor
// string, places the tower hero, adds single floors for cards and applies the player's
// cards; the body it shares with EnemyTowerGenerator is TowerSide.
//
// OwnFloor is the floor list (index 0 at the bottom); entry i of the enemy strike
// manager's TargetEnemyFloor is floor i's node.
#pragma once

#include "platform/core/statics.h"
#include "towers/tower_side.h"

namespace game {

class AirStrikeLauncher;
class EnemyTowerGenerator;
class GroundUnitSpawner;

class TowerGenerator : public TowerSide {
 public:
  static inline const platform::StaticRef<TowerGenerator> Instance;

  FloorList& OwnFloor = floors_;
  platform::Ref<EnemyTowerGenerator> opposingTowerGenerator;
  platform::Ref<AirStrikeLauncher> enemyStrikeManager;  // the EnemyStrikeManager
  platform::NodeRef HeroSpawnerPlace;
  platform::Ref<GroundUnitSpawner> playerSideGround;   // the PlayerSideGround
  platform::Ref<AirStrikeLauncher> airStrikeManager;   // the AirStrikeManager

  TowerGenerator();
  void onStart() override;

  void GenerateTower() { startBuild(); }
  platform::Routine GenerateTowerOneByOne() { return buildTower(); }
  void SpanwHeros() { spawnHeroes(); }
  void AttackFromPlayer(int cardID) { applyCard(cardID); }

 protected:
  std::vector<platform::NodeRef>* opposingTargets() override;
  [[nodiscard]] const platform::NodeRef& heroSpawnPlace() const override { return HeroSpawnerPlace; }
  CardReach cardReach() override;
};

}  // namespace game

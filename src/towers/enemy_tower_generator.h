// The enemy's tower generator (right tower): the mirror of TowerGenerator over the same
// TowerSide body. Its floors are turned a half turn about the vertical axis, carry the tag
// "Enemy" and IsEnemy = true, and are mirrored in the player's strike manager's
// TargetEnemyFloor.
#pragma once

#include "platform/core/statics.h"
#include "towers/tower_side.h"

namespace game {

class AirStrikeLauncher;
class GroundUnitSpawner;
class TowerGenerator;

class EnemyTowerGenerator : public TowerSide {
 public:
  static inline const platform::StaticRef<EnemyTowerGenerator> Instance;

  FloorList& EnemyFloor = floors_;
  platform::Ref<TowerGenerator> playerTowerGenerator;
  platform::Ref<AirStrikeLauncher> PlayerAirStrikeManager;  // the AirStrikeManager
  platform::NodeRef EnemyHeroSpawnerPlace;
  platform::Ref<GroundUnitSpawner> enemySideGround;          // the EnemySideGround
  platform::Ref<AirStrikeLauncher> enemyairStrikeManager;    // the EnemyStrikeManager

  EnemyTowerGenerator();
  void onStart() override;

  void GenerateFloor() { startBuild(); }
  platform::Routine GenerateEnemyTower() { return buildTower(); }
  void GenerateHeros() { spawnHeroes(); }
  void AttackFromEnemy(int cardID) { applyCard(cardID); }

 protected:
  std::vector<platform::NodeRef>* opposingTargets() override;
  [[nodiscard]] const platform::NodeRef& heroSpawnPlace() const override { return EnemyHeroSpawnerPlace; }
  CardReach cardReach() override;
};

}  // namespace game

// The enemy's tower generator (right tower): the mirror of TowerGenerator. Its floors are
// turned a half turn about the vertical axis, carry the tag "Enemy" and IsEnemy = true,
// and are mirrored in the player's strike manager's TargetEnemyFloor.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class ParticleEffect;
}

namespace game {

class CommonDetailsBox;
class TowerGenerator;
class AirStrikeManager;
class EnemyStrikeManager;
class EnemySideGround;
class HeroCommonDetails;

class EnemyTowerGenerator : public platform::Component {
 public:
  static inline platform::Ref<EnemyTowerGenerator> Instance;

  float floorHeight = 1;
  float delayBetweenFloors = 0.15f;
  std::vector<platform::Template> TotalFloor;  // index k has box number k + 1
  platform::NodeRef lastFloor;
  std::vector<platform::Ref<CommonDetailsBox>> EnemyFloor;
  std::vector<platform::Vec3> floorposition;  // local slot of each floor index
  platform::Ref<TowerGenerator> playerTowerGenerator;
  platform::Ref<AirStrikeManager> PlayerAirStrikeManager;
  bool IsArcher = false;
  bool IsWizard = false;
  platform::Template WizardHeros;
  platform::Template ArcherHeros;
  platform::Ref<HeroCommonDetails> herocommondetails;
  platform::NodeRef EnemyHeroSpawnerPlace;
  platform::Ref<platform::ParticleEffect> ElectroShockWave;
  std::string FloorNumber;
  platform::Ref<EnemySideGround> enemySideGround;
  platform::Ref<EnemyStrikeManager> enemyairStrikeManager;

  void onStart() override;

  // --- building (enemy_tower_generator.cpp) ---
  void GenerateFloor();
  platform::Routine GenerateEnemyTower();
  void GenerateHeros();
  platform::Vec3 totalfloorHeight();
  void AddSingleFloor(int boxNumberToCompare);
  void SelectedFloor();
  void UnselectedFloor();

  // --- cards ---
  void AttackFromEnemy(int cardID);
  void CheckAnotherAttack(int CardId);
  platform::Routine CheckTurn();
  void ChangeTurn();

  // --- destruction, shock waves, queries ---
  void DestroyAndShiftSpecificFloor(CommonDetailsBox* floorToDestroy);
  platform::Routine StartShockWave(int damageapply);
  void ElectroShockWaveMethod(int damageapply);
  void SingleShockfloor(int damageapply);
  platform::Routine SingleShockf(int damageapply);
  std::optional<std::pair<platform::Vec3, platform::Vec3>> GetFirstAndLastObjectPosition();
  std::optional<platform::Vec3> GetRandomFloorPosition();
  platform::NodeRef GetFloorWithMinHealth();
};

}  // namespace game

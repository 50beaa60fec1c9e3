// The player's tower generator (left tower): builds the tower from the level's floor
// string, places the tower hero, adds single floors for cards, applies the player's cards,
// removes destroyed floors and drops the rest into their slots, runs the shock waves that
// hurt this tower and answers the targeting queries. Mirror of EnemyTowerGenerator.
//
// OwnFloor is the floor list (index 0 at the bottom); entry i of the enemy strike
// manager's TargetEnemyFloor is floor i's node. Both lists change only here.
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
class EnemyTowerGenerator;
class EnemyStrikeManager;
class AirStrikeManager;
class PlayerSideGround;
class HeroCommonDetails;

class TowerGenerator : public platform::Component {
 public:
  static inline platform::Ref<TowerGenerator> Instance;

  float floorHeight = 1;
  float delayBetweenFloors = 0.15f;
  std::vector<platform::Template> TotalFloor;  // index k has box number k + 1
  platform::NodeRef lastFloor;
  std::vector<platform::Ref<CommonDetailsBox>> OwnFloor;
  std::vector<platform::Vec3> floorposition;  // local slot of each floor index
  platform::Ref<EnemyTowerGenerator> opposingTowerGenerator;
  platform::Ref<EnemyStrikeManager> enemyStrikeManager;
  bool IsArcher = false;
  bool IsWizard = false;
  platform::Template ArcherHeros;
  platform::Template WizardHeros;
  platform::NodeRef HeroSpawnerPlace;
  platform::Ref<HeroCommonDetails> herocommondetails;
  platform::Ref<platform::ParticleEffect> ElectroShockWave;
  std::string FloorNumber;
  platform::Ref<PlayerSideGround> playerSideGround;
  platform::Ref<AirStrikeManager> airStrikeManager;

  void onStart() override;

  // --- building (tower_generator.cpp) ---
  void GenerateTower();
  platform::Routine GenerateTowerOneByOne();
  void SpanwHeros();
  // The standing point: lastFloor's world position raised by floorHeight + 0.3.
  platform::Vec3 totalfloorHeight();
  void AddSingleFloor(int boxNumberToCompare);
  void SelectedFloor();
  void UnselectedFloor();

  // --- cards ---
  void AttackFromPlayer(int cardID);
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

// The body both tower generators share: the fields, the build from the floor string, the
// hero, single floors, the turn highlight, the card dispatch, floor destruction and the
// shift, the shock waves and the targeting queries. TowerGenerator and EnemyTowerGenerator
// are thin named subclasses: they keep their own names for the floor list, the start
// operation, the build routine, the hero spawn and their links, and give the side's
// values and texts (TowerSideTraits).
//
// The floor list (OwnFloor / EnemyFloor) is index 0 at the bottom; entry i of the opposing
// strike manager's target list is floor i's node. Both lists change only here.
#pragma once

#include "match/match_tower.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"
#include "towers/card_table.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class ParticleEffect;
}

namespace game {

class CommonDetailsBox;
class TowerHero;

// What differs between the two towers, besides the names.
struct TowerSideTraits {
  bool isEnemy;
  const char* floorTag;           // "Player" / "Enemy"
  float builtFloorX;              // world x of a built floor
  platform::Vec3 euler;           // rotation of every floor and of the hero
  const char* heroCallName;       // the delayed call of the hero spawn
  const char* buildDigitLog;      // "check number player := " ...
  const char* buildHealthLog;     // "check Floor Health := " ...
  const char* addFloorNumberLog;  // the enemy's "check numebr from random range : = ", or null
  const char* noMatchingBoxLog;   // the player's "chekc floor", or null
  bool addedFloorTakesSlot;       // the enemy's AddSingleFloor appends to floorposition
  const char* noCardsLog;         // "Card is Zero plaeyr side" ...
  const char* shockEndLog;        // "check Enemy Turn" / "check player turn"
  const char* missingFloorError;  // the enemy's "The specified floor does not exist.", or null
  bool logsDestroyedIndex;        // the enemy's "Destroyed floor at index: "
  const char* firstAndLastLog;    // the enemy's "check return", or null
};

class TowerSide : public MatchTower {
 public:
  using FloorList = std::vector<platform::Ref<CommonDetailsBox>>;

  // The one place that maps a side to its tower, so no caller writes out the pair of
  // generators: the enemy's tower when `enemy`, else the player's; null while that tower is
  // not in the scene.
  [[nodiscard]] static TowerSide* of(bool enemy);
  // The tower the given side attacks: the other one.
  [[nodiscard]] static TowerSide* opposing(bool enemy) { return of(!enemy); }

  float floorHeight = 1;
  float delayBetweenFloors = 0.15f;
  std::vector<platform::Template> TotalFloor;  // index k has box number k + 1
  platform::NodeRef lastFloor;
  std::vector<platform::Vec3> floorposition;  // local slot of each floor index
  bool IsArcher = false;
  bool IsWizard = false;
  platform::Template ArcherHeros;
  platform::Template WizardHeros;
  platform::Ref<TowerHero> herocommondetails;
  platform::Ref<platform::ParticleEffect> ElectroShockWave;
  std::string FloorNumber;

  // The standing point: lastFloor's world position raised by floorHeight + 0.3.
  platform::Vec3 totalfloorHeight();
  void AddSingleFloor(int boxNumberToCompare);
  void SelectedFloor() override;
  void UnselectedFloor() override;

  // --- cards ---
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

  // The floor list (OwnFloor / EnemyFloor), for callers that know the side only by flag.
  [[nodiscard]] const FloorList& floors() const { return floors_; }

  // --- what the turn flow asks (MatchTower) ---
  [[nodiscard]] bool hasNoFloor() const override { return floors_.empty(); }
  [[nodiscard]] int floorCount() const override { return static_cast<int>(floors_.size()); }
  [[nodiscard]] bool hasBox(int boxNumber) const override;
  [[nodiscard]] float totalHealth() const override;
  [[nodiscard]] std::vector<std::optional<FloorView>> floorViews() const override;
  void playCard(int cardId) override { applyCard(cardId); }
  void buildFrom(const std::string& floorString) override;

 protected:
  explicit TowerSide(const TowerSideTraits& side) : side_(side) {}

  // Under the side's own names in the subclasses.
  void startBuild();
  platform::Routine buildTower();
  void spawnHeroes();
  void applyCard(int cardID);

  // The opposing strike manager's target list (mirrors this tower's floors), or null.
  virtual std::vector<platform::NodeRef>* opposingTargets() = 0;
  [[nodiscard]] virtual const platform::NodeRef& heroSpawnPlace() const = 0;
  virtual CardReach cardReach() = 0;

  FloorList floors_;

 private:
  const TowerSideTraits& side_;
};

}  // namespace game

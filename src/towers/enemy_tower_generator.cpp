#include "towers/enemy_tower_generator.h"

#include "towers/box_fired.h"

#include "match/card_generator.h"
#include "match/game_management.h"
#include "match/ui_manager.h"
#include "platform/engine/engine.h"
#include "strikes/air_strike_manager.h"
#include "strikes/enemy_strike_manager.h"
#include "towers/common_details_box.h"
#include "towers/floor_motion.h"
#include "towers/tower_floors.h"
#include "towers/tower_generator.h"
#include "units/enemy_side_ground.h"
#include "units/hero_common_details.h"
#include "match/turn_hand_over.h"

#include <fmt/format.h>

namespace game {

using platform::Node;
using platform::NodeRef;
using platform::Vec3;

namespace {
// The enemy's floors and hero face the other way: a half turn about the vertical axis.
const Vec3 kMirrored{0, 180, 0};
}  // namespace

void EnemyTowerGenerator::onStart() { Instance = ref<EnemyTowerGenerator>(); }

void EnemyTowerGenerator::GenerateFloor() {
  startRoutine(GenerateEnemyTower());
  callLater("GenerateHeros", 1.0f, [this] { GenerateHeros(); });
}

platform::Routine EnemyTowerGenerator::GenerateEnemyTower() {
  int healthSum = 0;
  const std::string floors = FloorNumber;
  for (size_t i = 0; i < floors.size(); ++i) {
    const char c = floors[i];
    engine().log().info(std::string("check number enemy:= ") + c);
    const auto k = tower_floors::templateIndex(c, static_cast<int>(TotalFloor.size()));
    if (!k.valid) {
      tower_floors::logInvalidDigit(engine().log(), c, k.index);
      continue;
    }
    const Vec3 g = node().position();
    const Vec3 at{tower_floors::kBuiltFloorX, g.y + floorHeight * (static_cast<float>(i) + 1.1f), g.z};
    CommonDetailsBox* box = tower_floors::createFloor(world(), TotalFloor[static_cast<size_t>(k.index)], at,
                                                      kMirrored, "Enemy", true, engine().log());
    if (!box) continue;
    Node& floor = box->node();
    EnemyFloor.push_back(box->ref<CommonDetailsBox>());
    floor.setLocalScale(Vec3(0));
    floor_motion::buildBounce(floor);
    floor.setParent(&node(), true);
    if (auto* sm = PlayerAirStrikeManager.get()) sm->TargetEnemyFloor.push_back(floor.ref());
    lastFloor = floor.ref();
    healthSum += box->TotalHealth;
    engine().log().info(fmt::format("Enemy Tower Health after adding floor: {}", healthSum));
    co_await platform::WaitSeconds{delayBetweenFloors};
  }
}

void EnemyTowerGenerator::GenerateHeros() {
  HeroCommonDetails* spawned = nullptr;
  if (IsArcher) {
    if (auto* hero = tower_floors::spawnHero(world(), ArcherHeros, EnemyHeroSpawnerPlace, kMirrored, 0.16f, true))
      herocommondetails = hero->ref<HeroCommonDetails>(), spawned = hero;
  }
  if (IsWizard) {
    if (auto* hero = tower_floors::spawnHero(world(), WizardHeros, EnemyHeroSpawnerPlace, kMirrored, 0.055f, true))
      herocommondetails = hero->ref<HeroCommonDetails>(), spawned = hero;
  }
  if (spawned && lastFloor.get()) spawned->StopHoverAndMove(totalfloorHeight());
}

Vec3 EnemyTowerGenerator::totalfloorHeight() {
  const Node* top = lastFloor.get();
  const Vec3 base = top ? top->position() : node().position();
  return base + Vec3(0, floorHeight + 0.3f, 0);
}

void EnemyTowerGenerator::AddSingleFloor(int boxNumberToCompare) {
  engine().log().info(fmt::format("check numebr from random range : = {}", boxNumberToCompare));
  Node* top = lastFloor.get();
  if (!top) {
    if (auto* cards = CardGenerator::Instance.get()) cards->startRoutine(cards->CheckWinandLossCondition());
    return;
  }
  if (!tower_floors::hasTemplateFor(boxNumberToCompare, static_cast<int>(TotalFloor.size()))) return;
  const Vec3 at = top->position() + Vec3(0, floorHeight, 0);
  CommonDetailsBox* box = tower_floors::createFloor(world(), TotalFloor[static_cast<size_t>(boxNumberToCompare - 1)],
                                                    at, kMirrored, "Enemy", true, engine().log());
  if (!box) return;
  Node& floor = box->node();
  floor.setLocalScale(Vec3(0));
  EnemyFloor.push_back(box->ref<CommonDetailsBox>());
  if (auto* hero = herocommondetails.get()) hero->MoveUp();
  if (auto* sm = PlayerAirStrikeManager.get()) sm->TargetEnemyFloor.push_back(floor.ref());
  floor_motion::addElastic(floor);
  floor.setParent(&node(), true);
  floorposition.push_back(floor.localPosition());
  lastFloor = floor.ref();
  startRoutine(CheckTurn());
  if (auto* cards = CardGenerator::Instance.get(); cards && cards->cardButtons.empty())
    engine().log().info("Card is Zero enemy side");
}

void EnemyTowerGenerator::SelectedFloor() {
  for (const auto& f : EnemyFloor)
    if (auto* box = f.get()) box->SelectedTower();
}

void EnemyTowerGenerator::UnselectedFloor() {
  for (const auto& f : EnemyFloor)
    if (auto* box = f.get()) box->reselectTowermaterial();
}

// --- cards ---------------------------------------------------------------------------

void EnemyTowerGenerator::AttackFromEnemy(int cardID) {
  if (cardID > 6) {
    CheckAnotherAttack(cardID);
    return;
  }
  for (const auto& f : EnemyFloor) {
    if (auto* box = f.get(); box && box->BoxNumber == cardID) {
      box->FireMethod();
      BoxFired.raise(cardID, true);
      return;
    }
  }
  AddSingleFloor(cardID);
}

void EnemyTowerGenerator::CheckAnotherAttack(int CardId) {
  auto& log = engine().log();
  switch (CardId) {
    case 7:
    case 8:
    case 9:
      if (auto* ground = enemySideGround.get()) {
        if (CardId == 7) ground->SpawnRobots();
        if (CardId == 8) ground->SpawnTeslaCoil();
        if (CardId == 9) ground->SpawnLaserTank();
      } else {
        log.warning("enemySideGround is missing");
      }
      break;
    case 10:
    case 11:
    case 13:
      if (auto* strikes = enemyairStrikeManager.get()) {
        if (CardId == 10) strikes->DroneGenerate();
        if (CardId == 11) strikes->PlaneGenerate();
        if (CardId == 13) strikes->HealDrone();
      } else {
        log.warning("enemyairStrikeManager is missing");
      }
      break;
    case 12:
      if (auto* player = TowerGenerator::Instance.get())
        player->startRoutine(player->StartShockWave(40));
      else
        log.warning("TowerGenerator.Instance is missing");
      break;
    default:
      break;
  }
}

platform::Routine EnemyTowerGenerator::CheckTurn() {
  co_await platform::WaitSeconds{1.0f};
  GameManagement::UserTurn = true;
  TurnHandOver::passTurn(true, HandOverKind::AddedFloor);
}

void EnemyTowerGenerator::ChangeTurn() {
  TurnHandOver::passTurn(true, HandOverKind::Box);
}

// --- destruction, shock waves, queries -----------------------------------------------

void EnemyTowerGenerator::DestroyAndShiftSpecificFloor(CommonDetailsBox* floorToDestroy) {
  auto winScreen = [] {
    if (auto* ui = UIManager::Instance.get()) ui->WinCanvasOpen();
  };
  if (EnemyFloor.empty()) {
    winScreen();
    return;
  }
  const int i = tower_floors::indexOf(EnemyFloor, floorToDestroy);
  if (i < 0) {
    engine().log().error("The specified floor does not exist.");
    return;
  }
  tower_floors::removeAt(EnemyFloor, PlayerAirStrikeManager.get() ? &PlayerAirStrikeManager->TargetEnemyFloor : nullptr,
                         i);
  world().destroy(floorToDestroy->node(), 0.25f);
  if (EnemyFloor.empty()) winScreen();
  engine().log().info(fmt::format("Destroyed floor at index: {}", i));
  tower_floors::shiftIntoSlots(EnemyFloor, floorposition, engine().log(), [this] {
    if (auto* hero = herocommondetails.get()) hero->StopHoverAndMove(totalfloorHeight());
  });
  lastFloor = tower_floors::topNode(EnemyFloor);
}

platform::Routine EnemyTowerGenerator::StartShockWave(int damageapply) {
  tower_floors::placeWaveAtBottom(ElectroShockWave, EnemyFloor);
  co_await platform::WaitSeconds{1.0f};
  tower_floors::shakeAndPlayWave(ElectroShockWave);
  for (size_t j = 0; j < EnemyFloor.size(); ++j) {
    tower_floors::shockFloor(EnemyFloor[j], damageapply);
    co_await platform::WaitSeconds{0.5f};
  }
  co_await platform::WaitSeconds{1.0f};
  engine().log().info("check player turn");
  TurnHandOver::passTurn(false, HandOverKind::ShockWave);
}

void EnemyTowerGenerator::ElectroShockWaveMethod(int damageapply) { startRoutine(StartShockWave(damageapply)); }

void EnemyTowerGenerator::SingleShockfloor(int damageapply) { startRoutine(SingleShockf(damageapply)); }

platform::Routine EnemyTowerGenerator::SingleShockf(int damageapply) {
  for (size_t j = 0; j < EnemyFloor.size(); ++j) {
    tower_floors::shockFloor(EnemyFloor[j], damageapply);
    co_await platform::WaitSeconds{0.1f};
  }
}

std::optional<std::pair<Vec3, Vec3>> EnemyTowerGenerator::GetFirstAndLastObjectPosition() {
  engine().log().info("check return");
  return tower_floors::firstAndLast(EnemyFloor);
}

std::optional<Vec3> EnemyTowerGenerator::GetRandomFloorPosition() {
  return tower_floors::randomPosition(EnemyFloor, engine().random());
}

NodeRef EnemyTowerGenerator::GetFloorWithMinHealth() { return tower_floors::minHealth(EnemyFloor); }

}  // namespace game

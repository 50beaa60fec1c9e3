#include "towers/tower_generator.h"

#include "towers/box_fired.h"

#include "match/card_generator.h"
#include "match/ui_manager.h"
#include "platform/engine/engine.h"
#include "strikes/air_strike_manager.h"
#include "strikes/enemy_strike_manager.h"
#include "towers/common_details_box.h"
#include "towers/enemy_tower_generator.h"
#include "towers/widgets.h"
#include "towers/floor_motion.h"
#include "towers/tower_floors.h"
#include "units/hero_common_details.h"
#include "units/player_side_ground.h"
#include "match/turn_hand_over.h"

#include <fmt/format.h>

namespace game {

using platform::Node;
using platform::NodeRef;
using platform::Vec3;

void TowerGenerator::onStart() { Instance = ref<TowerGenerator>(); }

void TowerGenerator::GenerateTower() {
  startRoutine(GenerateTowerOneByOne());
  callLater("SpanwHeros", 1.0f, [this] { SpanwHeros(); });
}

platform::Routine TowerGenerator::GenerateTowerOneByOne() {
  int healthSum = 0;
  const std::string floors = FloorNumber;
  for (size_t i = 0; i < floors.size(); ++i) {
    const char c = floors[i];
    engine().log().info(std::string("check number player := ") + c);
    const auto k = tower_floors::templateIndex(c, static_cast<int>(TotalFloor.size()));
    if (!k.valid) {
      tower_floors::logInvalidDigit(engine().log(), c, k.index);
      continue;
    }
    const Vec3 g = node().position();
    const Vec3 at{-tower_floors::kBuiltFloorX, g.y + floorHeight * (static_cast<float>(i) + 1.1f), g.z};
    CommonDetailsBox* box = tower_floors::createFloor(world(), TotalFloor[static_cast<size_t>(k.index)], at,
                                                      Vec3(0, 0, 0), "Player", false, engine().log());
    if (!box) continue;
    Node& floor = box->node();
    OwnFloor.push_back(box->ref<CommonDetailsBox>());
    floor.setLocalScale(Vec3(0));
    floor_motion::buildBounce(floor);
    floor.setParent(&node(), true);
    if (auto* sm = enemyStrikeManager.get()) sm->TargetEnemyFloor.push_back(floor.ref());
    lastFloor = floor.ref();
    healthSum += box->TotalHealth;
    engine().log().info(fmt::format("check Floor Health := {}", healthSum));
    co_await platform::WaitSeconds{delayBetweenFloors};
  }
}

void TowerGenerator::SpanwHeros() {
  HeroCommonDetails* spawned = nullptr;
  if (IsArcher) {
    if (auto* hero = tower_floors::spawnHero(world(), ArcherHeros, HeroSpawnerPlace, Vec3(0, 0, 0), 0.16f, false))
      herocommondetails = hero->ref<HeroCommonDetails>(), spawned = hero;
  }
  if (IsWizard) {
    if (auto* hero = tower_floors::spawnHero(world(), WizardHeros, HeroSpawnerPlace, Vec3(0, 0, 0), 0.055f, false))
      herocommondetails = hero->ref<HeroCommonDetails>(), spawned = hero;
  }
  if (spawned && lastFloor.get()) spawned->StopHoverAndMove(totalfloorHeight());
}

Vec3 TowerGenerator::totalfloorHeight() {
  const Node* top = lastFloor.get();
  const Vec3 base = top ? top->position() : node().position();
  return base + Vec3(0, floorHeight + 0.3f, 0);
}

void TowerGenerator::AddSingleFloor(int boxNumberToCompare) {
  Node* top = lastFloor.get();
  if (!top) {
    if (auto* cards = CardGenerator::Instance.get()) cards->startRoutine(cards->CheckWinandLossCondition());
    return;
  }
  if (!tower_floors::hasTemplateFor(boxNumberToCompare, static_cast<int>(TotalFloor.size()))) return;
  const Vec3 at = top->position() + Vec3(0, floorHeight, 0);
  CommonDetailsBox* box = tower_floors::createFloor(world(), TotalFloor[static_cast<size_t>(boxNumberToCompare - 1)],
                                                    at, Vec3(0, 0, 0), "Player", false, engine().log());
  if (!box) return;
  Node& floor = box->node();
  floor.setLocalScale(Vec3(0));
  OwnFloor.push_back(box->ref<CommonDetailsBox>());
  if (auto* hero = herocommondetails.get()) hero->MoveUp();
  if (auto* sm = enemyStrikeManager.get()) sm->TargetEnemyFloor.push_back(floor.ref());
  floor_motion::addElastic(floor);
  floor.setParent(&node(), true);
  lastFloor = floor.ref();
  startRoutine(CheckTurn());
  if (auto* cards = CardGenerator::Instance.get(); cards && cards->cardButtons.empty())
    engine().log().info("Card is Zero plaeyr side");
}

void TowerGenerator::SelectedFloor() {
  for (const auto& f : OwnFloor)
    if (auto* box = f.get()) box->SelectedTower();
}

void TowerGenerator::UnselectedFloor() {
  for (const auto& f : OwnFloor)
    if (auto* box = f.get()) box->reselectTowermaterial();
}

// --- cards ---------------------------------------------------------------------------

void TowerGenerator::AttackFromPlayer(int cardID) {
  if (cardID > 6) {
    CheckAnotherAttack(cardID);
    return;
  }
  for (const auto& f : OwnFloor) {
    if (auto* box = f.get(); box && box->BoxNumber == cardID) {
      box->FireMethod();
      BoxFired.raise(cardID, false);
      return;
    }
  }
  engine().log().info("chekc floor");
  AddSingleFloor(cardID);
}

void TowerGenerator::CheckAnotherAttack(int CardId) {
  auto& log = engine().log();
  switch (CardId) {
    case 7:
    case 8:
    case 9:
      if (auto* ground = playerSideGround.get()) {
        if (CardId == 7) ground->SpawnRobots();
        if (CardId == 8) ground->SpawnTeslaCoil();
        if (CardId == 9) ground->SpawnLaserTank();
      } else {
        log.warning("playerSideGround is missing");
      }
      break;
    case 10:
    case 11:
    case 13:
      if (auto* strikes = airStrikeManager.get()) {
        if (CardId == 10) strikes->DroneGenerate();
        if (CardId == 11) strikes->PlaneGenerate();
        if (CardId == 13) strikes->HealDrone();
      } else {
        log.warning("airStrikeManager is missing");
      }
      break;
    case 12:
      if (auto* enemy = EnemyTowerGenerator::Instance.get())
        enemy->startRoutine(enemy->StartShockWave(40));
      else
        log.warning("EnemyTowerGenerator.Instance is missing");
      break;
    default:
      break;
  }
}

platform::Routine TowerGenerator::CheckTurn() {
  co_await platform::WaitSeconds{1.0f};
  TurnHandOver::passTurn(false, HandOverKind::AddedFloor);
}

void TowerGenerator::ChangeTurn() {
  TurnHandOver::passTurn(true, HandOverKind::Box);
}

// --- destruction, shock waves, queries -----------------------------------------------

void TowerGenerator::DestroyAndShiftSpecificFloor(CommonDetailsBox* floorToDestroy) {
  auto lossScreen = [] {
    if (auto* ui = UIManager::Instance.get()) ui->LossCanvasOpen();
  };
  if (OwnFloor.empty()) {
    lossScreen();
    return;
  }
  const int i = tower_floors::indexOf(OwnFloor, floorToDestroy);
  if (i < 0) return;
  tower_floors::removeAt(OwnFloor, enemyStrikeManager.get() ? &enemyStrikeManager->TargetEnemyFloor : nullptr, i);
  world().destroy(floorToDestroy->node(), 0.25f);
  if (OwnFloor.empty()) lossScreen();
  tower_floors::shiftIntoSlots(OwnFloor, floorposition, engine().log(), [this] {
    if (auto* hero = herocommondetails.get()) hero->StopHoverAndMove(totalfloorHeight());
  });
  lastFloor = tower_floors::topNode(OwnFloor);
}

platform::Routine TowerGenerator::StartShockWave(int damageapply) {
  tower_floors::placeWaveAtBottom(ElectroShockWave, OwnFloor);
  co_await platform::WaitSeconds{1.0f};
  tower_floors::shakeAndPlayWave(ElectroShockWave);
  for (size_t j = 0; j < OwnFloor.size(); ++j) {
    tower_floors::shockFloor(OwnFloor[j], damageapply);
    co_await platform::WaitSeconds{0.5f};
  }
  co_await platform::WaitSeconds{1.0f};
  engine().log().info("check Enemy Turn");
  TurnHandOver::passTurn(true, HandOverKind::ShockWave);
}

void TowerGenerator::ElectroShockWaveMethod(int damageapply) { startRoutine(StartShockWave(damageapply)); }

void TowerGenerator::SingleShockfloor(int damageapply) { startRoutine(SingleShockf(damageapply)); }

platform::Routine TowerGenerator::SingleShockf(int damageapply) {
  for (size_t j = 0; j < OwnFloor.size(); ++j) {
    tower_floors::shockFloor(OwnFloor[j], damageapply);
    co_await platform::WaitSeconds{0.1f};
  }
}

std::optional<std::pair<Vec3, Vec3>> TowerGenerator::GetFirstAndLastObjectPosition() {
  return tower_floors::firstAndLast(OwnFloor);
}

std::optional<Vec3> TowerGenerator::GetRandomFloorPosition() {
  return tower_floors::randomPosition(OwnFloor, engine().random());
}

NodeRef TowerGenerator::GetFloorWithMinHealth() { return tower_floors::minHealth(OwnFloor); }

}  // namespace game

/*
 * Runs one tower through a match: raises floors from a string of digits, turns a card number into
 * a shot, a new floor or a special attack, and takes destroyed floors out while the rest close up.
 * floors_ is the ordered state behind all of it, and additions and removals are repeated on the
 * opposing target list, when there is one, so that indices agree. lastFloor follows the top and
 * gives the height for the hero and the next floor. The build, the shock waves and the turn change
 * are routines that wait between steps, so floors can come and go while one is suspended.
 */
#include "towers/tower_side.h"

#include "match/card_generator.h"
#include "match/game_management.h"
#include "match/match_referee.h"
#include "match/match_stats.h"
#include "match/turn_hand_over.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "towers/box_fired.h"
#include "towers/common_details_box.h"
#include "towers/enemy_tower_generator.h"
#include "towers/floor_motion.h"
#include "towers/tower_generator.h"
#include "towers/tower_floors.h"
#include "towers/tower_links.h"

#include <fmt/format.h>

namespace game {

using platform::Node;
using platform::NodeRef;
using platform::Vec3;

TowerSide* TowerSide::of(bool enemy) {
  if (enemy) return EnemyTowerGenerator::Instance.get();
  return TowerGenerator::Instance.get();
}

// --- building ------------------------------------------------------------------------

void TowerSide::buildFrom(const std::string& floorString) {
  // Must be stored before startBuild, because buildTower reads the string from this field. Nothing
  // here clears floors_, so the tower is expected to be empty.
  FloorNumber = floorString;
  startBuild();
}

void TowerSide::startBuild() {
  startRoutine(buildTower());
  // The hero is timed, not chained to the end of the build. At the default 0.15 s per floor the
  // seventh floor appears after about 0.9 s, so a slower build or a longer string changes which
  // floor the hero is placed on.
  callLater(side_.heroCallName, 1.0f, [this] { spawnHeroes(); });
}

platform::Routine TowerSide::buildTower() {
  int healthSum = 0;
  // A copy, since the routine waits between floors and FloorNumber is a public field that could be
  // replaced meanwhile.
  const std::string floors = FloorNumber;
  for (size_t i = 0; i < floors.size(); ++i) {
    const char c = floors[i];
    engine().log().info(std::string(side_.buildDigitLog) + c);
    const auto k = tower_floors::templateIndex(c, static_cast<int>(TotalFloor.size()));
    if (!k.valid) {
      tower_floors::logInvalidDigit(engine().log(), c, k.index);
      continue;
    }
    const Vec3 g = node().position();
    // The height follows from the character's position in the string: with floorHeight 1, the
    // first floor stands 1.1 above the tower node and the third 3.1 above it.
    const Vec3 at{side_.builtFloorX, g.y + floorHeight * (static_cast<float>(i) + 1.1f), g.z};
    CommonDetailsBox* box = tower_floors::createFloor(world(), TotalFloor[static_cast<size_t>(k.index)], at,
                                                      side_.euler, side_.floorTag, side_.isEnemy, engine().log());
    if (!box) continue;
    Node& floor = box->node();
    floors_.push_back(box->ref<CommonDetailsBox>());
    floor.setLocalScale(Vec3(0));
    floor_motion::buildBounce(floor);
    floor.setParent(&node(), true);
    if (auto* targets = opposingTargets()) targets->push_back(floor.ref());
    lastFloor = floor.ref();
    healthSum += box->TotalHealth;
    engine().log().info(fmt::format("{}{}", side_.buildHealthLog, healthSum));
    co_await platform::WaitSeconds{delayBetweenFloors};
  }
}

void TowerSide::spawnHeroes() {
  TowerHero* spawned = nullptr;
  auto spawn = [&](const platform::Template& hero, float scale) {
    if (auto ref = tower_floors::spawnHero(world(), hero, heroSpawnPlace(), side_.euler, scale, side_.isEnemy)) {
      herocommondetails = ref;
      spawned = ref.get();
    }
  };
  if (IsArcher) spawn(ArcherHeros, 0.16f);
  if (IsWizard) spawn(WizardHeros, 0.055f);
  // Without a floor the hero stays at its spawn place. If both flags are set, the wizard is
  // spawned second and is the one moved here and kept in herocommondetails.
  if (spawned && lastFloor.get()) spawned->StopHoverAndMove(totalfloorHeight());
}

Vec3 TowerSide::totalfloorHeight() {
  const Node* top = lastFloor.get();
  // With floorHeight 1 and the top floor at y 3.1, the standing point is y 4.4. Without a top
  // floor the tower node serves as the base.
  const Vec3 base = top ? top->position() : node().position();
  return base + Vec3(0, floorHeight + 0.3f, 0);
}

void TowerSide::AddSingleFloor(int boxNumberToCompare) {
  if (side_.addFloorNumberLog) engine().log().info(fmt::format("{}{}", side_.addFloorNumberLog, boxNumberToCompare));
  Node* top = lastFloor.get();
  // A tower without a top floor cannot grow any more, so the card only triggers the win and loss
  // check.
  if (!top) {
    if (auto* cards = CardGenerator::Instance.get()) cards->startRoutine(cards->CheckWinandLossCondition());
    return;
  }
  // Has to come before the template lookup: box number 0 would become index -1, which the cast to
  // size_t turns into a huge one.
  if (!tower_floors::hasTemplateFor(boxNumberToCompare, static_cast<int>(TotalFloor.size()))) return;
  const Vec3 at = top->position() + Vec3(0, floorHeight, 0);
  CommonDetailsBox* box = tower_floors::createFloor(world(), TotalFloor[static_cast<size_t>(boxNumberToCompare - 1)],
                                                    at, side_.euler, side_.floorTag, side_.isEnemy, engine().log());
  if (!box) return;
  MatchStatsRecorder::floorBuilt(side_.isEnemy, static_cast<float>(box->TotalHealth));
  Node& floor = box->node();
  floor.setLocalScale(Vec3(0));
  floors_.push_back(box->ref<CommonDetailsBox>());
  if (auto* hero = herocommondetails.get()) hero->MoveUp();
  if (auto* targets = opposingTargets()) targets->push_back(floor.ref());
  floor_motion::addElastic(floor);
  floor.setParent(&node(), true);
  // Read after setParent, because slots are local to the tower node and the floor's local position
  // depends on its parent.
  if (side_.addedFloorTakesSlot) floorposition.push_back(floor.localPosition());
  lastFloor = floor.ref();
  startRoutine(CheckTurn());
  if (auto* cards = CardGenerator::Instance.get(); cards && cards->cardButtons.empty())
    engine().log().info(side_.noCardsLog);
}

void TowerSide::SelectedFloor() {
  for (const auto& f : floors_)
    if (auto* box = f.get()) box->SelectedTower();
}

void TowerSide::UnselectedFloor() {
  for (const auto& f : floors_)
    if (auto* box = f.get()) box->reselectTowermaterial();
}

// --- cards ---------------------------------------------------------------------------

bool TowerSide::hasBox(int boxNumber) const {
  for (const auto& f : floors_)
    if (auto* box = f.get(); box && box->BoxNumber == boxNumber) return true;
  return false;
}

std::vector<std::optional<FloorView>> TowerSide::floorViews() const {
  std::vector<std::optional<FloorView>> views;
  views.reserve(floors_.size());
  // A floor that has gone still gives an empty entry, so view i stands for floor i: three floors
  // with the middle one gone give a view, nullopt and a view.
  for (const auto& f : floors_) {
    if (const auto* box = f.get())
      views.push_back(FloorView{box->BoxNumber, box->currentHealth(), box->node().position()});
    else
      views.push_back(std::nullopt);
  }
  return views;
}

// Numbers up to kHighestBoxCard are box numbers, higher ones are special cards. A box number fires
// a matching floor if the tower has one and otherwise adds that floor. CardApplied is raised
// before the effect in each case, and its last argument is true only when a floor is to be added.
void TowerSide::applyCard(int cardID) {
  MatchStatsRecorder::cardPlayed(side_.isEnemy, cardID);
  if (cardID > kHighestBoxCard) {
    MatchTower::CardApplied.raise(cardID, side_.isEnemy, false);
    CheckAnotherAttack(cardID);
    return;
  }
  // The search runs from the bottom and returns at the first match, so of two floors with the same
  // box number only the lower one fires.
  for (const auto& f : floors_) {
    if (auto* box = f.get(); box && box->BoxNumber == cardID) {
      MatchTower::CardApplied.raise(cardID, side_.isEnemy, false);
      box->FireMethod();
      BoxFired.raise(cardID, side_.isEnemy);
      return;
    }
  }
  if (side_.noMatchingBoxLog) engine().log().info(side_.noMatchingBoxLog);
  MatchTower::CardApplied.raise(cardID, side_.isEnemy, true);
  AddSingleFloor(cardID);
}

void TowerSide::CheckAnotherAttack(int CardId) { applySpecialCard(CardId, cardReach(), engine().log()); }

platform::Routine TowerSide::CheckTurn() {
  co_await platform::WaitSeconds{1.0f};
  // The other side's turn begins; the enemy's floor gives the player the shared flag first.
  if (side_.isEnemy) GameManagement::UserTurn = true;
  // The flag says whether the player plays next: a floor added by the enemy passes true, one added
  // by the player false.
  TurnHandOver::passTurn(side_.isEnemy, HandOverKind::AddedFloor);
}

void TowerSide::ChangeTurn() { TurnHandOver::passTurn(true, HandOverKind::Box); }

// --- destruction, shock waves, queries -----------------------------------------------

void TowerSide::DestroyAndShiftSpecificFloor(CommonDetailsBox* floorToDestroy) {
  // This tower lost its last floor; the referee makes of it what the match makes of it.
  auto result = [this] {
    if (auto* referee = MatchReferee::Instance.get()) referee->towerEmptied(side_.isEnemy);
  };
  if (floors_.empty()) {
    result();
    return;
  }
  const int i = tower_floors::indexOf(floors_, floorToDestroy);
  if (i < 0) {
    if (side_.missingFloorError) engine().log().error(side_.missingFloorError);
    return;
  }
  // The floor leaves both lists before its node is destroyed, so neither the empty check, the
  // shift nor the new top counts it.
  tower_floors::removeAt(floors_, opposingTargets(), i);
  MatchStatsRecorder::floorDestroyed(side_.isEnemy);
  world().destroy(floorToDestroy->node(), 0.25f);
  if (floors_.empty()) result();
  if (side_.logsDestroyedIndex) engine().log().info(fmt::format("Destroyed floor at index: {}", i));
  // Floors above the gap drop one index: after floor 1 of four is removed, old floors 2 and 3 go
  // to slots 1 and 2. The callback runs on arrival, when lastFloor below is already set, so the
  // hero goes to the new top.
  tower_floors::shiftIntoSlots(floors_, floorposition, engine().log(), [this] {
    if (auto* hero = herocommondetails.get()) hero->StopHoverAndMove(totalfloorHeight());
  });
  lastFloor = tower_floors::topNode(floors_);
}

// Four floors take 1 + 4 x 0.5 + 1 = 4 s before the turn passes, if their number stays the same.
platform::Routine TowerSide::StartShockWave(int damageapply) {
  tower_floors::placeWaveAtBottom(ElectroShockWave, floors_);
  co_await platform::WaitSeconds{1.0f};
  tower_floors::shakeAndPlayWave(ElectroShockWave);
  // An index with the size read again each round, since the list can change during the wait and
  // that would invalidate an iterator.
  for (size_t j = 0; j < floors_.size(); ++j) {
    tower_floors::shockFloor(floors_[j], damageapply);
    co_await platform::WaitSeconds{0.5f};
  }
  co_await platform::WaitSeconds{1.0f};
  engine().log().info(side_.shockEndLog);
  // The side whose tower was hurt plays next.
  TurnHandOver::passTurn(!side_.isEnemy, HandOverKind::ShockWave);
}

void TowerSide::ElectroShockWaveMethod(int damageapply) { startRoutine(StartShockWave(damageapply)); }

void TowerSide::SingleShockfloor(int damageapply) { startRoutine(SingleShockf(damageapply)); }

// Strikes from the bottom up like StartShockWave, but at 0.1 s per floor, without the wave effect
// and without passing the turn.
platform::Routine TowerSide::SingleShockf(int damageapply) {
  for (size_t j = 0; j < floors_.size(); ++j) {
    tower_floors::shockFloor(floors_[j], damageapply);
    co_await platform::WaitSeconds{0.1f};
  }
}

std::optional<std::pair<Vec3, Vec3>> TowerSide::GetFirstAndLastObjectPosition() {
  if (side_.firstAndLastLog) engine().log().info(side_.firstAndLastLog);
  return tower_floors::firstAndLast(floors_);
}

std::optional<Vec3> TowerSide::GetRandomFloorPosition() {
  return tower_floors::randomPosition(floors_, engine().random());
}

NodeRef TowerSide::GetFloorWithMinHealth() { return tower_floors::minHealth(floors_); }

float TowerSide::totalHealth() const {
  float total = 0;
  // Floors whose reference has gone add nothing, and an empty tower gives 0.
  for (const auto& f : floors_)
    if (auto* box = f.get()) total += box->currentHealth();
  return total;
}

}  // namespace game

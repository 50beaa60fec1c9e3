/*
 * Maps special card ids to calls on the playing side's helpers or on the opposing tower.
 * applySpecialCard finds the row for the id and lets missingName check the one pointer that row
 * needs. It then runs the row's function, or logs a warning when the pointer is null.
 */
#include "towers/card_table.h"

#include "platform/core/log.h"
#include "towers/tower_links.h"
#include "towers/tower_side.h"

#include <string>

namespace game {

namespace {

enum class Reaches { Ground, Strikes, Opposing };

// reaches must name the same CardReach pointer that apply uses, because apply follows it without a
// null check.
struct SpecialCard {
  int id;
  Reaches reaches;
  void (*apply)(const CardReach&);
};

constexpr SpecialCard kSpecialCards[] = {
    {7, Reaches::Ground, [](const CardReach& r) { r.ground->SpawnRobots(); }},
    {8, Reaches::Ground, [](const CardReach& r) { r.ground->SpawnTeslaCoil(); }},
    {9, Reaches::Ground, [](const CardReach& r) { r.ground->SpawnLaserTank(); }},
    {10, Reaches::Strikes, [](const CardReach& r) { r.strikes->DroneGenerate(); }},
    {11, Reaches::Strikes, [](const CardReach& r) { r.strikes->PlaneGenerate(); }},
    {12, Reaches::Opposing,
     [](const CardReach& r) { r.opposing->startRoutine(r.opposing->StartShockWave(kShockWaveDamage)); }},
    {13, Reaches::Strikes, [](const CardReach& r) { r.strikes->HealDrone(); }},
};

// Null means the needed pointer is set; otherwise the result is the name to put in the warning.
const char* missingName(const SpecialCard& card, const CardReach& reach) {
  switch (card.reaches) {
    case Reaches::Ground: return reach.ground ? nullptr : reach.groundName;
    case Reaches::Strikes: return reach.strikes ? nullptr : reach.strikesName;
    case Reaches::Opposing: return reach.opposing ? nullptr : reach.opposingName;
  }
  return nullptr;
}

}  // namespace

void applySpecialCard(int cardId, const CardReach& reach, platform::Log& log) {
  // An id without a row, such as 3, runs through the loop and has no effect.
  for (const SpecialCard& card : kSpecialCards) {
    if (card.id != cardId) continue;
    if (const char* missing = missingName(card, reach)) {
      log.warning(std::string(missing) + " is missing");
      return;
    }
    card.apply(reach);
    return;
  }
}

}  // namespace game

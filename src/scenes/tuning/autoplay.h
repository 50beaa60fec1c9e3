// What the greedy automatic player expects of each card: the damage of one play against a
// tower of one, three and five floors. The box figures are the measured ones of
// tuning/weapons.h; the ground units', the drone's and the bomber's are their mean damage a
// play in seeded autoplay soaks; the shock wave hurts every floor once.
#pragma once

#include "match/auto_player.h"
#include "scenes/tuning/weapons.h"
#include "towers/card_table.h"

namespace scenes::tuning::autoplay {

inline game::GreedyValues greedyValues() {
  using namespace weapons;
  game::GreedyValues v;
  v.damage[kMortarBoxNumber] = {46, 50, 39};
  v.damage[kMissileBoxNumber] = {38, 70, 85};
  v.damage[kLaserBoxNumber] = {40, 80, 100};
  v.damage[kTwinLaserBoxNumber] = {45, 135, 225};
  v.damage[kGearBoxNumber] = {40, 60, 60};
  v.damage[kFlameBoxNumber] = {25, 75, 125};
  v.damage[7] = {45.7f, 45.7f, 45.7f};  // robot
  v.damage[8] = {40.5f, 40.5f, 40.5f};  // tesla coil
  v.damage[9] = {41.9f, 41.9f, 41.9f};  // laser tank
  v.damage[10] = {83.7f, 83.7f, 83.7f};  // attack drone
  v.damage[11] = {86.9f, 86.9f, 86.9f};  // bomber
  constexpr float wave = game::kShockWaveDamage;
  v.damage[12] = {wave, 3 * wave, 5 * wave};
  // 13, the heal drone, deals nothing: it is played when no card attacks or builds.
  v.floorHealth[kMortarBoxNumber] = kMortarHealth;
  v.floorHealth[kMissileBoxNumber] = kMissileHealth;
  v.floorHealth[kLaserBoxNumber] = kLaserHealth;
  v.floorHealth[kTwinLaserBoxNumber] = kTwinLaserHealth;
  v.floorHealth[kGearBoxNumber] = kGearHealth;
  v.floorHealth[kFlameBoxNumber] = kFlameHealth;
  return v;
}

}  // namespace scenes::tuning::autoplay

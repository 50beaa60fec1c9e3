// The weapons' bare battle plus both strike managers, wired as the battle scene wires
// them: each generator keeps the opposing manager's target list in step with its floors.
// The managers launch the game's real air unit templates, from starting places and drop
// places that the tests may move.
#pragma once

#include "platform/audio/recording_audio_output.h"
#include "platform/audio/sound_source.h"
#include "scenes/tower_parts.h"
#include "strikes/air_strike_manager.h"
#include "strikes/airstrike_bomber.h"
#include "strikes/drone_script.h"
#include "strikes/enemy_strike_manager.h"
#include "strikes/heal_drone.h"
#include "strikes/missile.h"
#include "weapons/weapons_fixture.h"

namespace strikes_test {

using namespace weapons_test;

class StrikesFixture : public WeaponsFixture {
 protected:
  void SetUp() override {
    WeaponsFixture::SetUp();
    platform::World& w = engine->world();
    air = &w.createNode("AirStrikeManager").add<game::AirStrikeManager>();
    enemyAir = &w.createNode("EnemyStrikeManager").add<game::EnemyStrikeManager>();
    for (game::StrikeManager* m : {static_cast<game::StrikeManager*>(air), static_cast<game::StrikeManager*>(enemyAir)}) {
      const bool isEnemy = m->isEnemySide();
      Node& start = w.createNode(isEnemy ? "EnemyStart" : "PlayerStart");
      start.setPosition({isEnemy ? 7.0f : -7.0f, 7.5f, 0});
      start.setEuler({0, isEnemy ? 180.0f : 0.0f, 0});
      Node& drop = w.createNode(isEnemy ? "EnemyDrop" : "PlayerDrop");
      drop.setPosition({isEnemy ? 0.3f : -0.3f, 6.5f, 0});
      m->Startingposition = start.ref();
      m->BombDropPlace = drop.ref();
      m->DroneTemplate = scenes::attackDroneTemplate(isEnemy);
      m->PlaneTemplate = scenes::bomberTemplate(isEnemy);
      m->HealDroneTemplate = scenes::healDroneTemplate(isEnemy);
    }
    player->enemyStrikeManager = enemyAir->ref<game::EnemyStrikeManager>();
    enemy->PlayerAirStrikeManager = air->ref<game::AirStrikeManager>();
  }

  // A floor of `health` on top of the side's tower, also entered in the opposing
  // manager's target list as the generators do.
  game::CommonDetailsBox* floor(bool enemySide, int health = 100) {
    auto* box = addFloor(enemySide, targetFloorTemplate(health));
    (enemySide ? air->TargetEnemyFloor : enemyAir->TargetEnemyFloor).push_back(box->node().ref());
    return box;
  }
  game::StrikeManager& manager(bool enemySide) {
    return enemySide ? static_cast<game::StrikeManager&>(*enemyAir) : static_cast<game::StrikeManager&>(*air);
  }
  void destroyFloor(bool enemySide, game::CommonDetailsBox* box) {
    if (enemySide)
      enemy->DestroyAndShiftSpecificFloor(box);
    else
      player->DestroyAndShiftSpecificFloor(box);
  }
  template <typename T>
  T* only() {
    auto all = engine->world().findComponents<T>();
    return all.size() == 1 ? all[0] : nullptr;
  }
  platform::RecordingAudioOutput& audio() { return *platform::asRecording(engine->audio()); }

  game::AirStrikeManager* air = nullptr;
  game::EnemyStrikeManager* enemyAir = nullptr;
};

}  // namespace strikes_test

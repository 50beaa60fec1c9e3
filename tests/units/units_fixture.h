// The weapons' bare battle with both side grounds (at x = -4.7 / +4.7 with the real unit
// templates) and helpers for the ground-unit and hero tests: sending units out, finding
// them, hitting them with hero projectiles and reading the game times of log lines.
#pragma once

#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "scenes/contact_layers.h"
#include "scenes/tuning/units.h"
#include "scenes/unit_templates.h"
#include "units/enemy_side_ground.h"
#include "units/ground_unit.h"
#include "units/player_side_ground.h"
#include "weapons/weapons_fixture.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace units_test {

using namespace weapons_test;
using game::GroundUnit;

enum class Kind { Robot, Tesla, Laser };

inline const char* kindName(Kind k) { return k == Kind::Robot ? "robot" : k == Kind::Tesla ? "tesla" : "laser tank"; }

class UnitsFixture : public WeaponsFixture {
 protected:
  void SetUp() override {
    WeaponsFixture::SetUp();
    platform::World& w = engine->world();
    Node& p = w.createNode("PlayerSideGround");
    p.setPosition({-scenes::tuning::units::kSideGroundX, scenes::tuning::units::kSideGroundY, 0});
    playerGround = &p.add<game::PlayerSideGround>();
    Node& e = w.createNode("EnemySideGround");
    e.setPosition({scenes::tuning::units::kSideGroundX, scenes::tuning::units::kSideGroundY, 0});
    enemyGround = &e.add<game::EnemySideGround>();
    for (auto [ground, isEnemy] : {std::pair{static_cast<game::GroundStrikeManager*>(playerGround), false},
                                   std::pair{static_cast<game::GroundStrikeManager*>(enemyGround), true}}) {
      ground->Robots = scenes::robotTemplate(isEnemy);
      ground->TeslaCoil = scenes::teslaCoilTemplate(isEnemy);
      ground->LaserTank = scenes::laserTankTemplate(isEnemy);
      ground->DroneHive = scenes::droneHiveTemplate(isEnemy);
    }
    run(kFrame);
  }

  game::GroundStrikeManager& ground(bool enemySide) {
    return enemySide ? static_cast<game::GroundStrikeManager&>(*enemyGround) : *playerGround;
  }

  // Sends a unit out from the side's ground and returns it (created at once).
  GroundUnit* spawn(Kind kind, bool enemySide) {
    auto before = units();
    auto& g = ground(enemySide);
    if (kind == Kind::Robot) g.SpawnRobots();
    if (kind == Kind::Tesla) g.SpawnTeslaCoil();
    if (kind == Kind::Laser) g.SpawnLaserTank();
    for (GroundUnit* u : units())
      if (std::find(before.begin(), before.end(), u) == before.end()) return u;
    return nullptr;
  }

  std::vector<GroundUnit*> units() const { return engine->world().findComponents<GroundUnit>(); }

  // A hero projectile of `tag` at `at`, as a hero's tween would carry it there.
  NodeRef heroBall(std::string_view tag, Vec3 at) {
    Node& n = engine->world().createNode("Ball");
    n.setTag(std::string(tag));
    n.setPosition(at);
    n.add<platform::CircleCollider>(0.15f, true).setFilter(game::contact::kHeroShotFilter);
    return n.ref();
  }

  // Captured lines that contain `text` (the vector lines end in their values).
  [[nodiscard]] int loggedCount(std::string_view text) const {
    const auto& lines = engine->log().captured();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [text](const platform::LogLine& l) {
      return l.text.find(text) != std::string::npos;
    }));
  }

  // Removes every floor of both towers, and every hero projectile left lying about.
  void clearFloors() {
    for (auto* tower : {&player->OwnFloor, &enemy->EnemyFloor}) {
      for (auto& f : *tower)
        if (f.get()) engine->world().destroy(f->node());
      tower->clear();
    }
    player->lastFloor = {};
    enemy->lastFloor = {};
    for (const char* tag : {"ArcherBall", "WizardBall"})
      for (Node* n : engine->world().findAllWithTag(tag)) engine->world().destroy(*n);
    run(kFrame);
  }

  // Game times (from markStart) of every captured line containing `text`.
  std::vector<double> timesOf(std::string_view text) const {
    std::vector<double> out;
    for (const auto& line : engine->log().captured())
      if (line.text.find(text) != std::string::npos) out.push_back(line.gameTime - t0);
    return out;
  }

  // Runs frame by frame until `unit` is gone or `seconds` passed; the game time it went.
  double runUntilGone(const platform::Ref<GroundUnit>& unit, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      run(kFrame);
      if (!unit.get()) return now();
    }
    return -1;
  }

  game::PlayerSideGround* playerGround = nullptr;
  game::EnemySideGround* enemyGround = nullptr;
};

}  // namespace units_test

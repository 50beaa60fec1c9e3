// A small battle of two bare towers for the tower tests: both generators with six test
// floor templates (box number k + 1 at index k), 16 slots each, the strike managers whose
// target lists mirror the floors, a card board, a result screen, a camera shake and a
// test hero that records what the generator asks of it.
#pragma once

#include "platform/core/statics.h"

#include "feedback/audio_manager.h"
#include "feedback/camera_shake.h"
#include "feedback/vibration_controller.h"
#include "match/card_generator.h"
#include "match/game_level.h"
#include "match/game_management.h"
#include "match/match_referee.h"
#include "match/turn_manager.h"
#include "match/ui_manager.h"
#include "platform/engine/engine.h"
#include "strikes/air_strike_manager.h"
#include "strikes/enemy_strike_manager.h"
#include "towers/combined_health_bar.h"
#include "towers/common_details_box.h"
#include "towers/enemy_tower_generator.h"
#include "towers/tower_generator.h"
#include "towers/widgets.h"
#include "units/cyber_archer.h"
#include "units/enemy_side_ground.h"
#include "units/hero_common_details.h"
#include "units/plasma_wizard.h"
#include "units/player_side_ground.h"
#include "towers/damage_common_script.h"
#include "tower_widgets_for_tests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace towers_test {

using platform::Node;
using platform::NodeRef;
using platform::Vec3;

// Tests advance in frames of about 0.0083 s, so a timed event can show up to one frame late; time
// tolerances must stay above that.
inline constexpr double kFrame = 1.0 / 120.0;
inline constexpr int kFullHealth = 100;

// A floor type that only counts its firings.
class TestBox : public game::CommonDetailsBox {
 public:
  int fired = 0;
  // StartUp has to run from the start step, since it fills the health slider that the tests read
  // and set.
  void onStart() override { StartUp(); }
  void FireMethod() override { ++fired; }
};

// Records the calls without moving its node, so a test can check how often and where the generator
// sends the hero.
class TestHero : public game::HeroCommonDetails {
 public:
  int movedUp = 0;
  std::vector<Vec3> movedTo;
  void MoveUp() override { ++movedUp; }
  void StopHoverAndMove(Vec3 p) override { movedTo.push_back(p); }
};

inline platform::Template floorTemplate(int boxNumber, int totalHealth = kFullHealth) {
  // Captures by value, because the builder runs later, when a tower creates the floor, and the
  // arguments are gone by then.
  return {"TestFloor" + std::to_string(boxNumber), [=](Node& root) {
            auto& box = root.add<TestBox>();
            box.BoxNumber = boxNumber;
            box.TotalHealth = totalHealth;
            // The slider sits on a child node; health() and setHealth() below go through this
            // reference, and a floor without it is skipped by the weakest-floor query.
            box.healthbar = addSlider(root.world().createNode("Health", &root));
            box.spriteRenderers.push_back(addSprite(root));
            Node& boom = root.world().createNode("Explosion", &root);
            // The explosion starts switched off, so it is inactive on a freshly built floor.
            boom.setActive(false);
            box.ExplosionFloor = addEffect(boom);
            box.DropBoxAfterParticle = addEffect(root.world().createNode("Landing", &root));
            box.ElectroFloorParticle = addEffect(root.world().createNode("Electro", &root));
            addFloorTrigger(root);
          }};
}

inline platform::Template ballTemplate(std::string tag, float damage, bool continuous) {
  return {"Ball", [=](Node& root) {
            // The tag and damage values are copied into the builder, so one template can create
            // many identical balls.
            root.setTag(tag);
            auto& d = root.add<game::DamageCommonScript>();
            d.Damage = damage;
            d.IsContinueDamage = continuous;
            addBallTrigger(root);
          }};
}


// Each test gets a fresh engine and world from here. SetUp creates the nodes, fills the templates
// and slots, links the two sides and only then runs the first frame, so the start steps already
// see complete generators.
class TowerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::World& w = engine.world();
    cards = &w.createNode("Cards").add<game::CardGenerator>();
    game::CardGenerator::Instance = cards->ref<game::CardGenerator>();
    ui = &w.createNode("UI").add<game::UIManager>();
    game::UIManager::Instance = ui->ref<game::UIManager>();
    referee = &ui->node().add<game::MatchReferee>();
    game::MatchReferee::Instance = referee->ref<game::MatchReferee>();
    Node& cam = w.createNode("Camera");
    cam.add<game::CameraShake>().camera = cam.ref();
    airStrikes = &w.createNode("AirStrikes").add<game::AirStrikeManager>();
    enemyStrikes = &w.createNode("EnemyStrikes").add<game::EnemyStrikeManager>();

    Node& pg = w.createNode("PlayerTower");
    // The towers stand four units apart, at x = -2 and x = 2, so world positions differ between
    // the sides while slot positions are the same.
    pg.setPosition({-2, 0, 0});
    player = &pg.add<game::TowerGenerator>();
    Node& eg = w.createNode("EnemyTower");
    eg.setPosition({2, 0, 0});
    enemy = &eg.add<game::EnemyTowerGenerator>();
    for (int k = 1; k <= 6; ++k) {
      // Digits count from 1 and indices from 0: the digit 3 in a floor string stands for the
      // template at index 2.
      player->TotalFloor.push_back(floorTemplate(k));
      enemy->TotalFloor.push_back(floorTemplate(k));
    }
    for (int i = 0; i < 16; ++i) {
      // Slots are one unit apart, from 1.1 for slot 0 to 16.1 for slot 15. Tests work out expected
      // heights from this, so changing it shifts their numbers.
      player->floorposition.push_back({0, 1.1f + static_cast<float>(i), 0});
      enemy->floorposition.push_back({0, 1.1f + static_cast<float>(i), 0});
    }
    // The links cross over: enemyStrikes keeps the player's floors as its targets and airStrikes
    // the enemy's. Both generators refer to the same two managers, so swapping them would mirror a
    // tower into the wrong list.
    player->enemyStrikeManager = enemyStrikes->ref<game::EnemyStrikeManager>();
    player->airStrikeManager = airStrikes->ref<game::AirStrikeManager>();
    player->opposingTowerGenerator = enemy->ref<game::EnemyTowerGenerator>();
    enemy->PlayerAirStrikeManager = airStrikes->ref<game::AirStrikeManager>();
    enemy->enemyairStrikeManager = enemyStrikes->ref<game::EnemyStrikeManager>();
    enemy->playerTowerGenerator = player->ref<game::TowerGenerator>();
    // Gives each tower a shock wave effect on a child node of its own; the comparison with pg
    // picks the generator that receives it.
    for (Node* n : {&pg, &eg}) {
      Node& wave = w.createNode("ShockWave", n);
      (n == &pg ? player->ElectroShockWave : enemy->ElectroShockWave) = addEffect(wave);
    }
    step();  // start steps: the generators and the shake register themselves
    // A fatal failure here makes the test framework skip the test body, so no test runs with an
    // unregistered generator.
    ASSERT_TRUE(game::TowerGenerator::Instance.get());
    ASSERT_TRUE(game::EnemyTowerGenerator::Instance.get());
    // Drops the lines logged during set-up, so that counts in a test start from zero.
    engine.log().clearCapture();
  }

  void step() { engine.frame(kFrame); }
  void run(double seconds) { engine.runFor(seconds); }
  // Game time, which moves only with the frames a test runs, so measured intervals do not depend
  // on the speed of the machine.
  double now() { return engine.clock().time(); }

  // Builds the player's (or the enemy's) tower from a floor string and lets it finish.
  void buildPlayer(const std::string& floors, double settle = 2.0) {
    // The string must be set before generating, as the generator reads it from this field. A
    // shorter settle time than the default may leave floors still on their way.
    player->FloorNumber = floors;
    player->GenerateTower();
    run(settle);
  }
  void buildEnemy(const std::string& floors, double settle = 2.0) {
    enemy->FloorNumber = floors;
    enemy->GenerateFloor();
    run(settle);
  }

  static TestBox& box(const platform::Ref<game::CommonDetailsBox>& f) {
    auto* b = dynamic_cast<TestBox*>(f.get());
    EXPECT_NE(b, nullptr);
    return *b;
  }
  // Reads the slider, whereas targetHealth is a separate field on the box; tests that follow hits
  // frame by frame use that one.
  static float health(const platform::Ref<game::CommonDetailsBox>& f) { return game::widgets::sliderValue(f->healthbar); }
  static void setHealth(const platform::Ref<game::CommonDetailsBox>& f, float v) {
    game::widgets::setSliderValue(f->healthbar, v);
  }

  int logCount(const std::string& text) { return engine.log().count(text); }
  // Game times of the log lines that read exactly `text`.
  std::vector<double> logTimes(const std::string& text) {
    // Times come out in the order of the captured lines, and an empty result means the text was
    // not logged since the last clear.
    std::vector<double> out;
    for (const auto& line : engine.log().captured())
      if (line.text == text) out.push_back(line.gameTime);
    return out;
  }

  // Owns the world in which the objects below live. The raw pointers are set in SetUp and stay
  // usable only while the engine exists and their nodes are not destroyed.
  platform::Engine engine;
  game::CardGenerator* cards = nullptr;
  game::UIManager* ui = nullptr;
  game::MatchReferee* referee = nullptr;
  game::AirStrikeManager* airStrikes = nullptr;
  game::EnemyStrikeManager* enemyStrikes = nullptr;
  game::TowerGenerator* player = nullptr;
  game::EnemyTowerGenerator* enemy = nullptr;
};

}  // namespace towers_test

// The towers' part of the real battle scene: the six weapon box floors, slots, heroes,
// strike managers and the health bar, driven headless.
#include "scenes/tower_content.h"

#include "feedback/camera_shake.h"
#include "match/card_generator.h"
#include "match/ui_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "strikes/air_strike_manager.h"
#include "strikes/enemy_strike_manager.h"
#include "towers/common_details_box.h"
#include "towers/widgets.h"
#include "tower_fixture.h"
#include "units/cyber_archer.h"
#include "units/plasma_wizard.h"

#include <gtest/gtest.h>

namespace towers_test {
namespace {

using platform::Node;

class TowerContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The builder runs when the scene is loaded, and it fills content by way of the captured this.
    engine.registerScene(7, "towers", [this](platform::World& w) {
      Node& canvas = w.createNode("Canvas");
      canvas.add<platform::Canvas>();
      content = scenes::addTowers(w, canvas);
      Node& cam = w.createNode("Camera");
      cam.add<game::CameraShake>().camera = cam.ref();
      // The card board and result screen are published by hand before the first frame, so that the
      // towers find them from their first step on.
      game::CardGenerator::Instance = w.createNode("Cards").add<game::CardGenerator>().ref<game::CardGenerator>();
      game::UIManager::Instance = w.createNode("UI").add<game::UIManager>().ref<game::UIManager>();
    });
    engine.loadSceneNow(7);
    // One frame lets the start steps run; the tests read the towers' Instance references
    // afterwards.
    engine.frame(1.0 / 120.0);
  }

  // Adds up the floors still in the list, so the sum drops both when a floor is hurt and when one
  // falls and leaves the list.
  float total(const std::vector<platform::Ref<game::CommonDetailsBox>>& floors) {
    float sum = 0;
    for (const auto& f : floors) sum += f->currentHealth();
    return sum;
  }

  platform::Engine engine;
  // Declared after engine and therefore destroyed before it, so these references never outlive the
  // world they point into.
  scenes::TowerContent content;
};

TEST_F(TowerContentTest, BothTowersStandFromTheSixFloorTypes) {
  auto* player = content.player.get();
  auto* enemy = content.enemy.get();
  ASSERT_TRUE(player && enemy && content.healthBar.get());
  EXPECT_EQ(game::TowerGenerator::Instance.get(), player);
  EXPECT_EQ(game::EnemyTowerGenerator::Instance.get(), enemy);
  EXPECT_EQ(game::CombinedHealthBar::Instance.get(), content.healthBar.get());
  ASSERT_EQ(player->TotalFloor.size(), 6u);
  EXPECT_GE(player->floorposition.size(), 16u);
  EXPECT_GE(enemy->floorposition.size(), 16u);

  player->FloorNumber = "123456";
  // The reverse of the player's string, so a generator that ignored the digits and went by index
  // would fail: index 0 must hold box 6 and index 5 box 1.
  enemy->FloorNumber = "654321";
  player->GenerateTower();
  enemy->GenerateFloor();
  // Building takes time, so lists, slots and heroes are checked only after the towers have had 2.5
  // s to finish.
  engine.runFor(2.5);
  ASSERT_EQ(player->OwnFloor.size(), 6u);
  ASSERT_EQ(enemy->EnemyFloor.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(player->OwnFloor[static_cast<size_t>(k)]->BoxNumber, k + 1) << "template " << k;
    EXPECT_EQ(enemy->EnemyFloor[static_cast<size_t>(k)]->BoxNumber, 6 - k);
    EXPECT_GT(player->OwnFloor[static_cast<size_t>(k)]->currentHealth(), 0.0f) << "the box's start-up fills its slider";
    // Slots are given in the tower's own space, hence the local position here.
    EXPECT_NEAR(player->OwnFloor[static_cast<size_t>(k)]->node().localPosition().y, player->floorposition[static_cast<size_t>(k)].y, 1e-4)
        << "built floors stand in their slots";
  }
  auto* air = player->airStrikeManager.get();
  ASSERT_NE(air, nullptr);
  EXPECT_EQ(air->targetFloors().size(), 6u);
  EXPECT_EQ(enemy->enemyairStrikeManager->targetFloors().size(), 6u);

  // The generators hold their heroes by the common base type; the casts prove which concrete unit
  // each side received.
  auto* archer = dynamic_cast<game::CyberArcher*>(player->herocommondetails.get());
  auto* wizard = dynamic_cast<game::PlasmaWizard*>(enemy->herocommondetails.get());
  ASSERT_NE(archer, nullptr);
  ASSERT_NE(wizard, nullptr);
  EXPECT_FALSE(archer->IsEnemy);
  EXPECT_TRUE(wizard->IsEnemy);
  EXPECT_NEAR(archer->node().position().y, player->lastFloor->position().y + 1.3f, 1e-3) << "on the standing point";
  EXPECT_NEAR(wizard->node().euler().y, 180.0f, 1e-3);
}

TEST_F(TowerContentTest, MortarVolleyHurtsOnlyTheEnemyAndHandsOver) {
  auto* player = content.player.get();
  auto* enemy = content.enemy.get();
  player->FloorNumber = "12";
  enemy->FloorNumber = "12";
  player->GenerateTower();
  enemy->GenerateFloor();
  engine.runFor(2.5);
  // Taken after the towers have settled, so that sliders still filling cannot pass for a change
  // made by the volley.
  const float playerBefore = total(player->OwnFloor);
  const float enemyBefore = total(enemy->EnemyFloor);
  player->AttackFromPlayer(1);
  // Long enough for the balls to land and for the turn to pass, which has to happen exactly once.
  engine.runFor(8.0);
  EXPECT_LT(total(enemy->EnemyFloor), enemyBefore) << "the balls land on the enemy's tower";
  EXPECT_FLOAT_EQ(total(player->OwnFloor), playerBefore) << "a PlayerBall never hurts a Player floor";
  EXPECT_EQ(engine.log().count("check enemy Dire"), 1);
}

}  // namespace
}  // namespace towers_test

/*
 * Checks that the floor templates and the code that uses them agree. Each template is first added
 * by hand on both sides and inspected after one frame for its type, number, collider, health bar,
 * colours and clips. The cannon's number is then shown to lie outside the card range. Finally the
 * two tower generators build from the same templates, and a card attack must reach the right box,
 * which is seen from the time its turn passes.
 */
#include "platform/draw/particle_effect.h"
#include "platform/draw/sprite.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/ui/ui_slider.h"
#include "scenes/palette.h"
#include "weapons/canon_box.h"
#include "weapons/flame_box.h"
#include "weapons/gear_box.h"
#include "weapons/laser_box.h"
#include "weapons/missile_box.h"
#include "weapons/mortar_box.h"
#include "weapons/twin_laser_box.h"
#include "weapons_fixture.h"

#include <functional>
#include <set>

namespace weapons_test {
namespace {

class FloorTemplatesTest : public WeaponsFixture {};

TEST_F(FloorTemplatesTest, SixFloorsOneBoxTypePerBoxNumberEachAReadyFloor) {
  struct Expect {
    const char* image;
    std::function<bool(game::CommonDetailsBox*)> isType;
  };
  // The order carries meaning: entry k describes template k, whose BoxNumber must be k + 1, so the
  // twin laser in fourth place answers to number 4.
  const Expect expected[] = {
      {"box/mortar", [](auto* b) { return dynamic_cast<game::MortarBox*>(b) != nullptr; }},
      {"box/missile", [](auto* b) { return dynamic_cast<game::MissileBox*>(b) != nullptr; }},
      {"box/laser", [](auto* b) { return dynamic_cast<game::LaserBox*>(b) != nullptr; }},
      {"box/twinlaser", [](auto* b) { return dynamic_cast<game::TwinLaserBox*>(b) != nullptr; }},
      {"box/gear", [](auto* b) { return dynamic_cast<game::GearBox*>(b) != nullptr; }},
      {"box/flame", [](auto* b) { return dynamic_cast<game::FlameBox*>(b) != nullptr; }},
  };
  for (bool enemySide : {false, true}) {
    const auto templates = scenes::floorTemplates(enemySide);
    ASSERT_EQ(templates.size(), 6u);
    std::vector<game::CommonDetailsBox*> boxes;
    for (const auto& t : templates) boxes.push_back(addFloor(enemySide, t));
    // The health bar is compared with TotalHealth further down, which needs the boxes to have been
    // started.
    run(kFrame);  // start steps
    for (size_t k = 0; k < boxes.size(); ++k) {
      game::CommonDetailsBox* box = boxes[k];
      SCOPED_TRACE(testing::Message() << (enemySide ? "enemy " : "player ") << expected[k].image);
      EXPECT_EQ(box->BoxNumber, static_cast<int>(k) + 1);
      EXPECT_TRUE(expected[k].isType(box));
      auto* area = box->node().get<platform::BoxCollider>();
      ASSERT_NE(area, nullptr);
      EXPECT_TRUE(area->isTrigger());
      // A floor is a bare trigger area, so the shots that cross it have to bring the physics body.
      EXPECT_EQ(box->node().get<platform::PhysicsBody>(), nullptr) << "the floor's area has no body";
      ASSERT_TRUE(box->healthbar.alive());
      EXPECT_EQ(box->healthbar->maxValue(), static_cast<float>(box->TotalHealth));
      EXPECT_EQ(box->healthbar->value(), static_cast<float>(box->TotalHealth));
      EXPECT_GE(box->TotalHealth, 100);
      EXPECT_TRUE(box->obj1.alive());
      ASSERT_TRUE(box->objm1.alive());
      // Tells the box types apart by picture as well as by class, so two swapped images would be
      // caught.
      EXPECT_EQ(box->objm1->image, expected[k].image);
      EXPECT_EQ(box->objm1->color, enemySide ? scenes::palette::kEnemy : scenes::palette::kPlayer);
      // A blink ends on white: only sprites that are white at rest may blink, or the floor
      // would lose its side colour after its first hit.
      ASSERT_FALSE(box->spriteRenderers.empty());
      for (const auto& s : box->spriteRenderers) EXPECT_EQ(s->color, platform::kWhite);
      EXPECT_TRUE(box->ExplosionFloor.alive());
      EXPECT_FALSE(box->ExplosionFloor->node().activeSelf()) << "shown only when the floor goes";
      EXPECT_FALSE(box->DamegText.empty());
      EXPECT_FALSE(box->Fireclip.empty());
    }
    // In this order the calls balance: the framework's own SetUp serves the first pass, and its
    // TearDown cleans up after the last one.
    TearDown();
    SetUp();
  }
}

TEST_F(FloorTemplatesTest, TheCannonHasNoCardBoxNumber) {
  auto* canon = addFloor<game::CanonBox>(false, scenes::canonBoxTemplate(false));
  ASSERT_NE(canon, nullptr);
  EXPECT_GT(canon->BoxNumber, 6) << "cards 1 to 6 fire boxes; the cannon is none of them";
  std::set<int> numbers;
  // Adds a floor from each template and reads the number off the live box, so the comparison does
  // not rely on a fixed range.
  for (const auto& t : scenes::floorTemplates(false)) numbers.insert(addFloor(false, t)->BoxNumber);
  EXPECT_FALSE(numbers.count(canon->BoxNumber));
}

// The tower generator builds a tower from these templates and a card fires the matching box.
TEST_F(FloorTemplatesTest, TheTowerBuildsFromTheTemplatesAndACardFiresItsBox) {
  player->TotalFloor = scenes::floorTemplates(false);
  // Each digit picks a box number and the order is kept, so "123456" yields six floors with number
  // k + 1 at index k, and "21" yields two.
  player->FloorNumber = "123456";
  enemy->TotalFloor = scenes::floorTemplates(true);
  enemy->FloorNumber = "21";
  player->GenerateTower();
  enemy->GenerateFloor();
  // The floors are not all expected at once; the lists are checked after the towers have had time
  // to build.
  run(1.5);
  ASSERT_EQ(player->OwnFloor.size(), 6u);
  ASSERT_EQ(enemy->EnemyFloor.size(), 2u);
  for (size_t k = 0; k < 6; ++k) EXPECT_EQ(player->OwnFloor[k]->BoxNumber, static_cast<int>(k) + 1);
  EXPECT_TRUE(enemy->EnemyFloor[0]->IsEnemy);

  // Set after the building phase, so the 3 s of the gear box are counted from the card and not
  // from the start of the test.
  markStart();
  player->AttackFromPlayer(5);  // the gear box: its turn passes 3 s later
  run(3.5);
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_NEAR(handovers[0].time, 3.0, 0.03);
  // The player has fired, so the next turn is the enemy's.
  EXPECT_FALSE(handovers[0].isUserTurn);
}

}  // namespace
}  // namespace weapons_test

#include "game_fixture.h"
#include "towers/common_details_box.h"
#include "towers/tower_generator.h"

namespace weapons_test {
namespace {

class BattleHandOverTest : public game::testing::GameFixture {};

// In the real battle scene every box type of the player's tower, fired while the arrow
// still spins, opens the enemy's turn through the card board exactly once.
TEST_F(BattleHandOverTest, EveryPlayerBoxFiredInTheBattleOpensTheEnemysTurnOnce) {
  for (int boxNumber = 1; boxNumber <= 6; ++boxNumber) {
    SetUp();
    loadBattle(1);
    ASSERT_TRUE(runUntil([] { return game::TowerGenerator::Instance.get() != nullptr; }, 1));
    auto* tower = game::TowerGenerator::Instance.get();
    runFor(1.5);  // the towers stand
    ASSERT_FALSE(tower->OwnFloor.empty());
    // Put a floor of this box number on top through the card path, then fire it.
    game::CommonDetailsBox* box = nullptr;
    for (auto& f : tower->OwnFloor)
      if (f.get() && f->BoxNumber == boxNumber) box = f.get();
    if (!box) {
      tower->AddSingleFloor(boxNumber);
      runFor(1.2);  // its own hand-over after an added floor
      box = tower->OwnFloor.back().get();
    }
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->BoxNumber, boxNumber);
    const int before = loggedCount("check enemy Dire");
    box->FireMethod();
    runFor(7.0);  // the longest attack (the laser) hands over after about 5.7 s
    EXPECT_EQ(loggedCount("check enemy Dire") - before, 1) << "box " << boxNumber;
    EXPECT_FALSE(logged("Weapon hand-over: no CardGenerator in the scene"));
    TearDown();
  }
}

}  // namespace
}  // namespace weapons_test

// A hero's figure stands on its tower's top floor however many floors are added: the hero's
// node rises less than a floor for each, and the figure alone is lifted back on top, while
// the node itself (its reach, the match) goes where it always went.
#include "game_fixture.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "towers/enemy_tower_generator.h"
#include "towers/tower_generator.h"
#include "units/hero_common_details.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

constexpr float kFloorTopAboveCentre = 0.47f;

class HeroFootingTest : public GameFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(HeroFootingTest, TheFigureStandsOnTheTopFloorAfterFloorsAreAdded) {
  const bool enemy = GetParam();
  loadBattle(1);
  const platform::Node* banner = world().find("BattleCanvas")->findChild("TurnBanner");
  ASSERT_TRUE(runUntil([&] { return banner->activeInHierarchy(); }, 25));  // towers built, heroes down
  runFor(1.5);
  TowerSide* tower = TowerSide::of(enemy);
  ASSERT_NE(tower, nullptr);
  auto* hero = dynamic_cast<HeroCommonDetails*>(tower->herocommondetails.get());
  ASSERT_NE(hero, nullptr);
  const platform::Node* figure = hero->node().findChild("Figure");
  ASSERT_NE(figure, nullptr);

  float nodeRise = 0;
  const float nodeBefore = hero->node().position().y;
  const float topBefore = tower->lastFloor->position().y;
  for (int i = 0; i < 4; ++i) {
    tower->AddSingleFloor(1);
    runFor(1.5);  // the floor has grown in and the hero's rise is over
  }
  nodeRise = hero->node().position().y - nodeBefore;
  const float topRise = tower->lastFloor->position().y - topBefore;
  // The case this is for: the node alone would have sunk into the tower.
  EXPECT_LT(nodeRise, topRise - 1.0f);
  const float floorTop = tower->lastFloor->position().y + kFloorTopAboveCentre;
  EXPECT_NEAR(figure->position().y, floorTop, 0.12f) << "the feet stand on the top floor, hover aside";
}

INSTANTIATE_TEST_SUITE_P(BothSides, HeroFootingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "enemy_wizard" : "player_archer"; });

}  // namespace
}  // namespace game::testing

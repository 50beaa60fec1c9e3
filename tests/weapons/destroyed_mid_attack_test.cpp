#include "weapons_fixture.h"

namespace weapons_test {
namespace {

// A box destroyed by the other side's shots in the middle of its own attack still passes
// the turn (once), so the match does not wait for a hand-over that can never come.
class DestroyedMidAttackTest : public WeaponsFixture {};

TEST_F(DestroyedMidAttackTest, EveryBoxTypeStillPassesTheTurnOnce) {
  struct Case {
    const char* name;
    int templateIndex;
    double destroyAt;  // seconds after the card, before the box's own hand-over
  };
  const Case cases[] = {
      {"mortar", 0, 1.0}, {"missile", 1, 0.3}, {"laser", 2, 2.0}, {"gear", 4, 1.5}, {"flame", 5, 1.0},
  };
  for (const Case& c : cases) {
    SetUp();
    auto* box = addFloor(false, scenes::floorTemplates(false)[static_cast<size_t>(c.templateIndex)]);
    addFloor(false, targetFloorTemplate());  // the tower goes on standing
    addFloor(true, targetFloorTemplate());
    addFloor(true, targetFloorTemplate());
    player->floorposition = {player->OwnFloor[0]->node().localPosition(), player->OwnFloor[1]->node().localPosition()};
    run(kFrame);
    markStart();
    box->FireMethod();
    run(c.destroyAt);
    ASSERT_TRUE(handovers.empty()) << c.name;
    player->DestroyAndShiftSpecificFloor(box);  // as when its health runs out
    run(8.0);
    ASSERT_EQ(handovers.size(), 1u) << c.name;
    EXPECT_NEAR(handovers[0].time, c.destroyAt + 0.25, 0.05) << c.name << ": when the box goes";
    EXPECT_FALSE(handovers[0].isUserTurn) << c.name;
    TearDown();
  }
}

TEST_F(DestroyedMidAttackTest, ABoxThatGoesWithItsSceneHandsNothingOver) {
  auto* box = addFloor(false, scenes::mortarBoxTemplate(false));
  addFloor(true, targetFloorTemplate());
  run(kFrame);
  box->FireMethod();
  run(0.6);
  engine->world().destroyScene();
  EXPECT_TRUE(handovers.empty());
}

}  // namespace
}  // namespace weapons_test

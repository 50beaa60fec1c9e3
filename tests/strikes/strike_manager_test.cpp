/*
 * Checks what a strike manager gives each unit at launch, once for either side: starting place,
 * side, drop place, its own manager, and the target list or the floor to heal. Most checks run
 * without advancing a frame, so they see the state the manager set and not what the unit's
 * start-up made of it. The last test shows that a plane reads the manager's live target list,
 * which the fixture and the generators keep in step with the opposing tower.
 */
#include "strikes_fixture.h"

namespace strikes_test {
namespace {

class StrikeManagerTest : public StrikesFixture, public ::testing::WithParamInterface<bool> {};

// Each launch is set up in the frame it is created, before the unit's own start-up, and
// carries the side of the manager that launched it.
TEST_P(StrikeManagerTest, EachLaunchStartsAtTheStartingPlaceSetUpForItsSide) {
  const bool isEnemy = GetParam();
  for (int i = 0; i < 3; ++i) floor(!isEnemy);
  game::StrikeManager& m = manager(isEnemy);
  const Node& start = *m.Startingposition.get();

  m.DroneGenerate();
  auto* drone = only<game::DroneScript>();
  ASSERT_NE(drone, nullptr);
  // No frame has run yet, so the values checked below cannot come from the drone's own start-up.
  EXPECT_FALSE(drone->started());
  EXPECT_EQ(drone->IsEnemy, isEnemy);
  EXPECT_EQ(drone->firePlacePosition, m.BombDropPlace);
  // Exactly one of the two manager references is set, the one for the launching side.
  EXPECT_EQ(static_cast<bool>(drone->airStrikeManager.get()), !isEnemy);
  EXPECT_EQ(static_cast<bool>(drone->enemyStrikeManager.get()), isEnemy);
  EXPECT_EQ(drone->node().position(), start.position());
  EXPECT_NEAR(drone->node().euler().y, isEnemy ? 180.0f : 0.0f, 1e-3f);

  m.PlaneGenerate();
  auto* plane = only<game::AirstrikeBomber>();
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->IsEnemy, isEnemy);
  EXPECT_EQ(plane->targets.get(), &m.TargetEnemyFloor) << "the list itself, not a copy";
  EXPECT_EQ(engine->log().count("gen Plane"), isEnemy ? 1 : 0);
}

TEST_P(StrikeManagerTest, TheHealDroneGoesToTheWeakestOwnFloorTheLowerOnATie) {
  const bool isEnemy = GetParam();
  std::vector<game::CommonDetailsBox*> own;
  // The two 40s tie. The expected pick is own[1], the earlier and therefore lower one, so a later
  // equal value must not replace the minimum.
  for (float health : {80.0f, 40.0f, 40.0f}) {
    own.push_back(floor(isEnemy));
    own.back()->healthbar->setValue(health);
  }
  game::StrikeManager& m = manager(isEnemy);
  m.HealDrone();
  EXPECT_EQ(m.Minvalue, own[1]->node().ref());
  auto* healer = only<game::HealDrone>();
  ASSERT_NE(healer, nullptr);
  EXPECT_EQ(healer->target, own[1]->node().ref());
  EXPECT_EQ(healer->IsEnemy, isEnemy);
}

INSTANTIATE_TEST_SUITE_P(Sides, StrikeManagerTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Enemy" : "Player"; });

TEST_F(StrikesFixture, APlaneInFlightSeesAFloorDestroyedAndOneAdded) {
  auto* a = floor(true);
  auto* b = floor(true);
  auto* c = floor(true);
  air->PlaneGenerate();
  auto* plane = only<game::AirstrikeBomber>();
  ASSERT_NE(plane, nullptr);
  const std::vector<NodeRef> abc{a->node().ref(), b->node().ref(), c->node().ref()};
  // The list follows the order in which floors were added, bottom first.
  EXPECT_EQ(*plane->targets, abc);
  // Goes through the generator, which takes the floor out of the list the plane already holds. A
  // copy made at launch would still contain b.
  destroyFloor(true, b);
  EXPECT_EQ(*plane->targets, (std::vector<NodeRef>{a->node().ref(), c->node().ref()}));
  auto* d = floor(true);
  // A floor added in flight goes to the end of the same list.
  EXPECT_EQ(plane->targets->back(), d->node().ref());
}

}  // namespace
}  // namespace strikes_test

/*
 * Drives both tower generators through floor loss, shock waves and floor queries on the bare
 * battle that TowerFixture sets up. A test builds a tower from a digit string, lets it settle,
 * calls the generator, then steps the engine's clock and reads back floor lists, the strike
 * managers' target lists, node positions and log lines. List changes and match reports are checked
 * right after the call, whereas movement, node removal and the turn hand-over need frames to run.
 */
#include "tower_fixture.h"

namespace towers_test {
namespace {

using game::CommonDetailsBox;

TEST_F(TowerFixture, MiddleFloorDestroyedShiftsTheUpperFloorsIntoTheirSlots) {
  buildPlayer("12345");
  auto* hero = &engine.world().createNode("Hero").add<TestHero>();
  player->herocommondetails = hero->ref<game::HeroCommonDetails>();
  // A copy, because OwnFloor shrinks during the call: the old floors 3 and 4 must turn up at
  // indices 2 and 3.
  std::vector<platform::Ref<CommonDetailsBox>> before = player->OwnFloor;
  const NodeRef gone = before[2]->node().ref();

  player->DestroyAndShiftSpecificFloor(before[2].get());
  ASSERT_EQ(player->OwnFloor.size(), 4u);
  EXPECT_EQ(player->OwnFloor[2], before[3]);
  EXPECT_EQ(player->OwnFloor[3], before[4]);
  ASSERT_EQ(enemyStrikes->TargetEnemyFloor.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(enemyStrikes->TargetEnemyFloor[i].get(), &player->OwnFloor[i]->node());
  EXPECT_EQ(player->lastFloor.get(), &before[4]->node()) << "the new top at once";
  EXPECT_EQ(referee->lossReports, 0);

  // The two runs bracket the removal delay: 0.2 s falls short of 0.25 s, 0.3 s in total is past
  // it.
  run(0.2);
  EXPECT_TRUE(gone.get()) << "the node stays 0.25 s";
  run(0.1);
  EXPECT_FALSE(gone.get());
  EXPECT_TRUE(hero->movedTo.empty()) << "the hero waits for the landing";
  // Brings the total to 0.55 s, just past the half second a floor takes to move.
  run(0.25);
  for (size_t k = 0; k < 4; ++k) {
    Node& n = player->OwnFloor[k]->node();
    EXPECT_NEAR(n.localPosition().y, player->floorposition[k].y, 1e-4) << "floor " << k << " in slot " << k;
    EXPECT_TRUE(playing(player->OwnFloor[k]->DropBoxAfterParticle)) << "every floor lands, also the lower ones";
  }
  ASSERT_EQ(hero->movedTo.size(), 4u) << "once per floor";
  // Slot 3 lies at 1.1 + 3 = 4.1, so the last recorded target must be 5.4.
  EXPECT_NEAR(hero->movedTo.back().y, player->floorposition[3].y + 1.3f, 1e-4);
}

TEST_F(TowerFixture, FloorMovesTakeHalfASecondWithInOutQuad) {
  buildPlayer("12");
  Node& upper = player->OwnFloor[1]->node();
  player->DestroyAndShiftSpecificFloor(player->OwnFloor[0].get());
  // The upper floor travels from slot 1 at 2.1 to slot 0 at 1.1. After 0.25 s an in-out curve has
  // covered half of that, giving 1.6, where a pure ease-in quad would still be at 1.85.
  run(0.25);
  EXPECT_NEAR(upper.localPosition().y, 1.6f, 0.05f) << "halfway at the middle of an in-out curve";
  run(0.3);
  EXPECT_NEAR(upper.localPosition().y, 1.1f, 1e-4);
}

TEST_F(TowerFixture, EnemyLastFloorReportsAWin) {
  buildEnemy("3");
  CommonDetailsBox* only = enemy->EnemyFloor[0].get();
  enemy->DestroyAndShiftSpecificFloor(only);
  EXPECT_EQ(referee->winReports, 1);
  EXPECT_EQ(enemy->lastFloor.get(), nullptr);
  // The airStrikes list mirrors the enemy's floors and the enemyStrikes list the player's, so this
  // one empties together with EnemyFloor.
  EXPECT_TRUE(airStrikes->TargetEnemyFloor.empty());
  EXPECT_TRUE(engine.log().contains("Destroyed floor at index: 0"));
}

TEST_F(TowerFixture, SameFloorTwiceChangesNothingTheSecondTime) {
  buildPlayer("12");
  buildEnemy("12");
  // No frame runs between the calls, so both raw pointers still lead to live boxes the second
  // time: only their list entries are gone.
  CommonDetailsBox* p = player->OwnFloor[0].get();
  CommonDetailsBox* e = enemy->EnemyFloor[0].get();
  player->DestroyAndShiftSpecificFloor(p);
  enemy->DestroyAndShiftSpecificFloor(e);
  player->DestroyAndShiftSpecificFloor(p);
  enemy->DestroyAndShiftSpecificFloor(e);
  EXPECT_EQ(player->OwnFloor.size(), 1u);
  EXPECT_EQ(enemy->EnemyFloor.size(), 1u);
  EXPECT_EQ(enemyStrikes->TargetEnemyFloor.size(), 1u);
  EXPECT_EQ(airStrikes->TargetEnemyFloor.size(), 1u);
  EXPECT_EQ(logCount("The specified floor does not exist."), 1) << "only the enemy's side says so";
  EXPECT_EQ(referee->winReports + referee->lossReports, 0);
}

TEST_F(TowerFixture, EmptyTowerReportsAgainButTheMatchIsDecidedOnce) {
  buildPlayer("1");
  CommonDetailsBox* only = player->OwnFloor[0].get();
  player->DestroyAndShiftSpecificFloor(only);
  // The list is already empty here, so this call reports the loss a second time.
  player->DestroyAndShiftSpecificFloor(only);
  EXPECT_EQ(referee->lossReports, 2);
  ASSERT_TRUE(referee->decided());
  EXPECT_FALSE(referee->decision()->playerWon);
}

// --- shock waves ---

// Times of the hits on each floor of a list, read from the health targets frame by frame.
std::vector<std::vector<double>> hitTimes(TowerFixture& f, const std::vector<platform::Ref<CommonDetailsBox>>& floors,
                                          double seconds, const std::function<void()>& step,
                                          const std::function<double()>& now) {
  // One list of times per floor, in the order of the floors passed in. Hits are found by comparing
  // targetHealth after a step with its value one step earlier, so damage dealt before the call is
  // part of the baseline and is not recorded.
  std::vector<std::vector<double>> out(floors.size());
  std::vector<float> last;
  for (const auto& b : floors) last.push_back(b->targetHealth);
  for (double t = 0; t < seconds; t += kFrame) {
    step();
    for (size_t i = 0; i < floors.size(); ++i) {
      // A floor destroyed meanwhile leaves a null ref: it is passed over and keeps the times found
      // so far.
      if (!floors[i].get()) continue;
      if (floors[i]->targetHealth < last[i]) out[i].push_back(now());
      last[i] = floors[i]->targetHealth;
    }
  }
  return out;
}

TEST_F(TowerFixture, ShockWaveHitsEveryFloorInTurnThenHandsOver) {
  buildPlayer("1");
  buildEnemy("123");
  const auto floors = enemy->EnemyFloor;
  for (const auto& b : floors) b->targetHealth = 100;
  const double t0 = now();
  player->AttackFromPlayer(12);
  EXPECT_EQ(enemy->ElectroShockWave->node().position(), floors[0]->node().position()) << "the wave starts at the bottom";
  // hitTimes is a free function and cannot reach the fixture's protected step and now, so they are
  // handed over as lambdas.
  const auto times = hitTimes(*this, floors, 4.0, [this] { step(); }, [this] { return now(); });
  // The first hit comes after 1 s and the others 0.5 s apart, each taking 40 from 100. The
  // hand-over at 3.5 s fits 2 s plus 0.5 s for each of the three floors.
  const double expected[] = {1.0, 1.5, 2.0};
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(times[i].size(), 1u) << "floor " << i;
    EXPECT_NEAR(times[i][0] - t0, expected[i], 0.01) << "floor " << i;
    EXPECT_FLOAT_EQ(floors[i]->targetHealth, 60.0f);
  }
  const auto turn = logTimes("check player turn");
  ASSERT_EQ(turn.size(), 1u);
  EXPECT_NEAR(turn[0] - t0, 3.5, 0.01);
  const auto handOver = logTimes("check enemy Dire");
  ASSERT_EQ(handOver.size(), 1u) << "a wave on the enemy's tower gives the enemy the turn";
  EXPECT_NEAR(handOver[0], turn[0], 1e-6);
}

TEST_F(TowerFixture, EnemyShockWaveOnThePlayerGivesThePlayerTheTurn) {
  buildPlayer("12");
  buildEnemy("1");
  enemy->AttackFromEnemy(12);
  // Stops just before the first hit at 1 s; the next run ends at 1.01 s, just after it, so the
  // shake must begin in between. The last run ends at 3.01 s, as a two-floor wave needs 3 s.
  run(0.99);
  auto* shake = game::CameraShake::instance.get();
  EXPECT_FLOAT_EQ(shake->shakeTimeRemaining, 0.0f);
  run(0.02);
  EXPECT_FLOAT_EQ(shake->shakeMagnitude, 0.1f);
  EXPECT_NEAR(shake->shakeDuration, 0.3f, 1e-6);
  EXPECT_TRUE(playing(player->ElectroShockWave));
  run(2.0);
  EXPECT_EQ(logCount("check Enemy Turn"), 1);
  EXPECT_EQ(logCount("player card enable"), 1);
  EXPECT_FLOAT_EQ(player->OwnFloor[0]->targetHealth, 60.0f);
}

TEST_F(TowerFixture, ShockWaveReadsTheListAfreshWhenFloorsFall) {
  buildPlayer("1");
  buildEnemy("123");
  setHealth(enemy->EnemyFloor[0], 30);  // falls to the first hit
  player->AttackFromPlayer(12);
  // A hit of 40 fells the floor with 30 and leaves the others standing, so two remain. The run
  // outlasts the 3.5 s of a full three-floor wave.
  run(5.0);
  EXPECT_EQ(enemy->EnemyFloor.size(), 2u);
  EXPECT_EQ(logCount("check enemy Dire"), 1) << "still ends and hands over";
}

TEST_F(TowerFixture, ShockWaveOnAnEmptyTowerStillHandsOver) {
  buildPlayer("1");
  player->AttackFromPlayer(12);
  run(2.1);
  EXPECT_EQ(logCount("check player turn"), 1);
}

TEST_F(TowerFixture, SingleShockHitsAFloorEveryTenthOfASecondWithoutHandOver) {
  buildEnemy("123");
  const auto floors = enemy->EnemyFloor;
  for (const auto& b : floors) b->targetHealth = 100;
  const double t0 = now();
  enemy->SingleShockfloor(30);
  EXPECT_FLOAT_EQ(floors[0]->targetHealth, 70.0f) << "the first floor at once";
  EXPECT_TRUE(playing(floors[0]->ElectroFloorParticle));
  const auto times = hitTimes(*this, floors, 1.0, [this] { step(); }, [this] { return now(); });
  // The first hit landed before hitTimes took its baseline of 70, so no further drop may show on
  // this floor.
  EXPECT_TRUE(times[0].empty());
  ASSERT_EQ(times[1].size(), 1u);
  ASSERT_EQ(times[2].size(), 1u);
  // Each wait resumes on the first frame after it has passed: up to a frame late.
  EXPECT_NEAR(times[1][0] - t0, 0.1, 0.02);
  // Two waits can each end a frame late, about 0.017 s together, which the tolerance of 0.02
  // covers.
  EXPECT_NEAR(times[2][0] - t0, 0.2, 0.02);
  EXPECT_EQ(logCount("check enemy Dire") + logCount("player card enable"), 0);
}

// --- queries ---

TEST_F(TowerFixture, WeakestFloorIsTheLowestOnTies) {
  buildEnemy("123");
  // The player's tower was not built, so this is the answer for an empty list.
  EXPECT_EQ(player->GetFloorWithMinHealth().get(), nullptr);
  setHealth(enemy->EnemyFloor[0], 50);
  setHealth(enemy->EnemyFloor[1], 30);
  setHealth(enemy->EnemyFloor[2], 30);
  // Floors 1 and 2 tie at 30 and the lower index wins; a comparison that let equal values replace
  // the minimum would return floor 2.
  EXPECT_EQ(enemy->GetFloorWithMinHealth().get(), &enemy->EnemyFloor[1]->node());
  enemy->EnemyFloor[1]->healthbar = {};
  EXPECT_EQ(enemy->GetFloorWithMinHealth().get(), &enemy->EnemyFloor[2]->node()) << "floors without a slider are skipped";
}

TEST_F(TowerFixture, PositionQueries) {
  EXPECT_FALSE(player->GetFirstAndLastObjectPosition());
  EXPECT_FALSE(player->GetRandomFloorPosition());
  buildPlayer("1");
  // With a single floor the random pick has one possible result; the repeats would expose an index
  // out of range.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(*player->GetRandomFloorPosition(), player->OwnFloor[0]->node().position());
  buildEnemy("12");
  const auto ends = enemy->GetFirstAndLastObjectPosition();
  ASSERT_TRUE(ends);
  EXPECT_EQ(ends->first, enemy->EnemyFloor[0]->node().position());
  EXPECT_EQ(ends->second, enemy->EnemyFloor[1]->node().position());
  EXPECT_EQ(logCount("check return"), 1);
}

}  // namespace
}  // namespace towers_test

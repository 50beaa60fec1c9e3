/*
 * Flies the heal drone through whole lives and checks the health it gives back, the moment the
 * turn passes, its removal, and what it does when a floor or its light is missing. A last suite
 * launches either kind of drone with sound on or off and reads what the recording audio output
 * noted. The heal tests build floors first, call markStart() just before the launch so that times
 * count from it, and then advance in steps of kFrame. Expected times allow a few frames of slack,
 * because flights and waits can end only on a frame.
 */
#include "feedback/audio_manager.h"
#include "platform/draw/sprite.h"
#include "strikes/strike_events.h"
#include "strikes_fixture.h"

namespace strikes_test {
namespace {

using game::HealDrone;

class HealDroneTest : public StrikesFixture {
 protected:
  void SetUp() override {
    StrikesFixture::SetUp();
    // The handle goes into a member, so the subscription is not tied to the scope of SetUp.
    listening = game::HealRestored.subscribe([this](int health) { restored.push_back(health); });
  }
  // The box is built for 100 and its bar then set lower, which leaves room to heal: a floor
  // created with 50 would not show whether the heal stops at the full mark.
  game::CommonDetailsBox* ownFloor(bool isEnemy, float health) {
    auto* box = floor(isEnemy, 100);
    box->healthbar->setValue(health);
    return box;
  }
  std::vector<int> restored;
  // Declared after restored and so destroyed before it: the callback's handle goes before the
  // vector the callback fills.
  platform::Connection listening;
};

struct HealCase {
  const char* name;
  float before;
  float after;
};

class HealAmountTest : public HealDroneTest, public ::testing::WithParamInterface<HealCase> {};

// 30 back over half a second, never above full health, with one green blink of a second
// on the floor while the light flashes twice.
TEST_P(HealAmountTest, ThirtyBackNeverAboveFull) {
  const HealCase& c = GetParam();
  auto* box = ownFloor(false, c.before);
  // The blink colours the sprites listed in spriteRenderers, so the test adds one it can watch and
  // notes its resting colour before the launch.
  auto& look = box->node().add<platform::Sprite>();
  box->spriteRenderers.push_back(look.ref<platform::Sprite>());
  const platform::Color rest = look.color;
  markStart();
  air->HealDrone();
  double lastGreen = -1;
  double firstGreen = -1;
  // Ends at 4.4 s, just short of the hand-over at 4.5 s, and samples the colour once a frame. The
  // first and last green frames bound the blinking.
  while (now() < 4.4) {
    run(kFrame);
    if (look.color == box->blinkColorGreen) {
      lastGreen = now();
      if (firstGreen < 0) firstGreen = now();
    }
  }
  EXPECT_FLOAT_EQ(health(box), c.after);
  ASSERT_EQ(restored.size(), 1u);
  // The event carries the health really gained: 80 - 50 = 30 for the half-full floor, but 100 - 90
  // = 10 for the nearly full one.
  EXPECT_EQ(restored[0], static_cast<int>(c.after - c.before));
  EXPECT_NEAR(firstGreen, 2.5, 3 * kFrame) << "the floor blinks as the drone arrives";
  // A second sequence started by the second flash would still show green more than a second after
  // the first green frame.
  EXPECT_LT(lastGreen, firstGreen + 1.0) << "one blink sequence, not one per flash";
  EXPECT_EQ(look.color, rest);
}

INSTANTIATE_TEST_SUITE_P(Heals, HealAmountTest,
                         ::testing::Values(HealCase{"HalfHealth", 50, 80}, HealCase{"NearlyFull", 90, 100}),
                         [](const auto& info) { return info.param.name; });

class HealTimingTest : public HealDroneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HealTimingTest, ArrivesBesideItsFloorHandsOverAndFliesOff) {
  const bool isEnemy = GetParam();
  auto* box = ownFloor(isEnemy, 50);
  markStart();
  manager(isEnemy).HealDrone();
  auto* drone = only<HealDrone>();
  ASSERT_NE(drone, nullptr);
  // A reference rather than a pointer, since the last checks ask whether the node still exists.
  const NodeRef self = drone->node().ref();
  run(2.5 + 2 * kFrame);
  const Vec3 beside = box->node().position() + Vec3(isEnemy ? -1.5f : 1.5f, 0, 0);
  EXPECT_NEAR(glm::length(self->position() - beside), 0, 1e-3f) << "the player's on the right, the enemy's on the left";
  EXPECT_NEAR(self->euler().y, isEnemy ? 0.0f : 180.0f, 1e-3f);
  EXPECT_EQ(engine->log().count("This is an enemy drone, rotating and setting path."), isEnemy ? 1 : 0);
  run(2.0 - 4 * kFrame);
  EXPECT_TRUE(handovers.empty());
  run(4 * kFrame);
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_NEAR(handovers[0].time, 4.5, 3 * kFrame);
  EXPECT_EQ(handovers[0].isUserTurn, isEnemy);
  EXPECT_EQ(engine->log().count("Blinking effect completed."), 1);
  run(1.75 - 4 * kFrame);
  ASSERT_NE(self.get(), nullptr);
  run(6 * kFrame);
  EXPECT_EQ(self.get(), nullptr) << "gone at 6.25 s";
}

INSTANTIATE_TEST_SUITE_P(Sides, HealTimingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Enemy" : "Player"; });

// What a player expects when the heal cannot go as planned: the turn always passes.
enum class Trouble { NoFloorAtLaunch, TargetDestroyedOnTheWay, NoHealLight };
struct TroubleCase {
  const char* name;
  Trouble trouble;
  // Also sets how long the test runs before it looks for the hand-over.
  double handOver;          // seconds after the launch
  // The amounts HealRestored is expected to report, in order; empty when nothing was healed.
  std::vector<int> restored;
};

class HealTroubleTest : public HealDroneTest, public ::testing::WithParamInterface<TroubleCase> {};

TEST_P(HealTroubleTest, TheTurnPassesAndTheHealIsNotLostWhereAFloorIsLeft) {
  const TroubleCase& c = GetParam();
  game::CommonDetailsBox* weakest = nullptr;
  game::CommonDetailsBox* other = nullptr;
  if (c.trouble != Trouble::NoFloorAtLaunch) {
    weakest = ownFloor(false, 50);
    other = ownFloor(false, 60);
  }
  markStart();
  air->HealDrone();
  auto* drone = only<HealDrone>();
  ASSERT_NE(drone, nullptr);
  const NodeRef self = drone->node().ref();
  // Cleared before the first frame runs, so the drone has no light from its start. The heal of 30
  // and the hand-over at 4.5 s are still expected.
  if (c.trouble == Trouble::NoHealLight) drone->HealLight = {};
  // One second in, the drone is still on its 2.5 s approach, so it has to turn to another floor.
  if (c.trouble == Trouble::TargetDestroyedOnTheWay) {
    run(1.0);
    destroyFloor(false, weakest);
  }
  // Runs only the time that is left, because the destroyed-target case has already used one
  // second.
  run(c.handOver + 3 * kFrame - now());
  ASSERT_EQ(handovers.size(), 1u);
  EXPECT_NEAR(handovers[0].time, c.handOver, 3 * kFrame);
  EXPECT_FALSE(handovers[0].isUserTurn);
  EXPECT_EQ(restored, c.restored);
  if (c.trouble == Trouble::TargetDestroyedOnTheWay) {
    // The remaining floor gets the full heal: 60 + 30 = 90.
    EXPECT_FLOAT_EQ(health(other), 90);
  }
  EXPECT_EQ(engine->log().count("HealLight SpriteRenderer is not assigned."), c.trouble == Trouble::NoHealLight ? 1 : 0);
  // Longer than the 1.75 s between hand-over and removal, so this also shows that flying off does
  // not pass the turn again.
  run(2.0);
  EXPECT_EQ(self.get(), nullptr);
  EXPECT_EQ(handovers.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Troubles, HealTroubleTest,
    ::testing::Values(TroubleCase{"NoFloorAtLaunch", Trouble::NoFloorAtLaunch, kFrame, {}},
                      TroubleCase{"TargetDestroyedOnTheWay", Trouble::TargetDestroyedOnTheWay, 4.5, {30}},
                      TroubleCase{"NoHealLight", Trouble::NoHealLight, 4.5, {30}}),
    [](const auto& info) { return info.param.name; });

// --- sound: the setting at launch decides for the drone's whole life ---

struct SoundCase {
  const char* name;
  bool healDrone;
  bool soundOn;
};

class DroneSoundTest : public StrikesFixture, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(DroneSoundTest, SoundOffSilencesTheDroneForItsWholeLife) {
  const SoundCase& c = GetParam();
  // Stored before the launch, since the drone goes by the setting it finds then.
  engine->store().setInt(game::AudioManager::AudioPrefs, c.soundOn ? 1 : 0);
  floor(false);
  floor(true);
  auto* rec = platform::asRecording(engine->audio());
  ASSERT_NE(rec, nullptr);
  // Drops whatever was recorded while the scene and floors were built, so the counts below belong
  // to the flight.
  rec->clearRecords();
  if (c.healDrone)
    air->HealDrone();
  else
    air->DroneGenerate();
  bool anySourceOn = false;
  // Twelve seconds outlast either flight. The search finds nothing for a heal drone or once the
  // attack drone has gone, hence the null check.
  for (double t = 0; t < 12; t += kFrame) {
    run(kFrame);
    if (auto* d = engine->world().findComponent<game::DroneScript>())
      anySourceOn |= d->WingSource->enabled() || d->audioSource->enabled();
  }
  if (c.soundOn) {
    EXPECT_GE(rec->count("wings"), 1);
    if (c.healDrone) {
      EXPECT_EQ(rec->count("heal"), 1);
    }
  } else {
    // The message is evaluated only if the check fails, when there is a first record to name.
    EXPECT_TRUE(rec->records().empty()) << rec->records().front().clip;
    if (!c.healDrone) {
      EXPECT_FALSE(anySourceOn);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sound, DroneSoundTest,
                         ::testing::Values(SoundCase{"AttackDroneOn", false, true}, SoundCase{"AttackDroneOff", false, false},
                                           SoundCase{"HealDroneOn", true, true}, SoundCase{"HealDroneOff", true, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace strikes_test

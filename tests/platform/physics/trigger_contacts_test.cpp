// Trigger contacts must reach both nodes whatever moves the two colliders: Box2D's own
// sensor events miss most of these pairs, which is what the trigger layer is for.
#include <gmock/gmock.h>

#include "physics_fixture.h"

namespace platform::test {
namespace {

using ::testing::ElementsAre;

// The first half sends a mover through a target for a table of body and collider kinds and expects
// the same enter, stays and exit on both nodes. The second half starts from an overlap that SetUp
// has already established and ends it in place: by settings, by destruction, or from inside a
// contact callback. ContactLog components record what each node hears, and steps() drives
// everything, so counts of stays are counts of physics steps. The last two tests build their own
// nodes, for a body that changes type in contact and for colliders sharing a node.
enum class Mover { DynamicBody, KinematicBody, CodeMovedNoBody, CodeMovedStaticBody, CodeMovedKinematicBody };
// The kinds differ in whether the node has a body and whether its collider is a trigger. A solid
// target has to be paired with a trigger mover, because two solids do not pair.
enum class Target { StaticSolidNoBody, StaticTriggerNoBody, StaticBodyTrigger, SleepingDynamicSolid };

// One row of the crossing table. At least one of the two colliders must be a trigger; that also
// lets the mover pass through instead of being stopped.
struct CrossingCase {
  const char* name;
  Mover mover;
  bool moverIsTrigger;
  Target target;
};

class CrossingTest : public PhysicsTest, public ::testing::WithParamInterface<CrossingCase> {};

// A small circle crosses a 1 x 1 box at 5 units a second (0.1 per step). They overlap
// while the centre is within 0.75 of the box centre: 1.5 units, about 15 steps.
TEST_P(CrossingTest, BothNodesGetOneEnterStaysWhileOverlappingAndOneExit) {
  const CrossingCase& c = GetParam();
  constexpr float kSpeed = 5;

  Node& target = makeNode("floor", {0, 0, 0});
  switch (c.target) {
    case Target::StaticSolidNoBody:
      target.add<BoxCollider>(Vec2{1, 1}, false);
      break;
    case Target::StaticTriggerNoBody:
      target.add<BoxCollider>(Vec2{1, 1}, true);
      break;
    case Target::StaticBodyTrigger:
      target.add<PhysicsBody>(BodyType::Static);
      target.add<BoxCollider>(Vec2{1, 1}, true);
      break;
    case Target::SleepingDynamicSolid:
      // Without gravity the target stays at the origin, in the mover's path, and can come to rest
      // there.
      target.add<PhysicsBody>(BodyType::Dynamic).setGravityScale(0);
      target.add<BoxCollider>(Vec2{1, 1}, false);
      break;
  }

  // Far enough that a resting dynamic target has fallen asleep (0.5 s) before contact.
  Node& mover = makeNode("missile", {-8, 0, 0});
  // From x = -8 the overlap begins at x = -0.75, which is 7.25 units or 1.45 s away, well beyond
  // the 0.5 s a resting target needs to fall asleep. Every kind of mover covers the same 0.1 per
  // step, so one set of expectations fits them all.
  switch (c.mover) {
    case Mover::DynamicBody: {
      auto& body = mover.add<PhysicsBody>(BodyType::Dynamic);
      // Gravity would pull the circle off the line y = 0 long before it reached the box.
      body.setGravityScale(0);
      body.setVelocity({kSpeed, 0});
      break;
    }
    case Mover::KinematicBody:
      mover.add<PhysicsBody>(BodyType::Kinematic).setVelocity({kSpeed, 0});
      break;
    case Mover::CodeMovedNoBody:
      break;
    case Mover::CodeMovedStaticBody:
      mover.add<PhysicsBody>(BodyType::Static);
      break;
    case Mover::CodeMovedKinematicBody:
      mover.add<PhysicsBody>(BodyType::Kinematic);
      break;
  }
  // The two excluded kinds are carried by their body's velocity. The others have no velocity of
  // their own, so CodeMover writes their position each frame: 5 * 0.02 = 0.1.
  if (c.mover != Mover::DynamicBody && c.mover != Mover::KinematicBody)
    mover.add<CodeMover>().velocity = {kSpeed, 0, 0};
  mover.add<CircleCollider>(0.25f, c.moverIsTrigger);

  // Two recorders per node: every component hears the contact, not only the first.
  ContactLog* logs[] = {&target.add<ContactLog>(), &target.add<ContactLog>(), &mover.add<ContactLog>(),
                        &mover.add<ContactLog>()};

  steps(160);  // the mover ends at x = 8, far past the box
  // 160 steps of 0.1 are 16 units, from -8 to 8. The tolerance is one and a half steps; a mover
  // held up by the box would miss it by far.
  EXPECT_NEAR(mover.position().x, 8, 0.15) << "the mover must pass straight through";
  for (ContactLog* log : logs) {
    EXPECT_EQ(log->enters, 1) << c.name;
    EXPECT_EQ(log->exits, 1) << c.name;
    // The centre lands near -0.7, -0.6 and so on up to 0.7, which is 15 positions inside the
    // overlap. The bounds allow one step either way for the edges.
    EXPECT_GE(log->stays, 14) << c.name;
    EXPECT_LE(log->stays, 16) << c.name;
  }
  // Entries 0 and 1 are the target's recorders, 2 and 3 the mover's. Each side must name the other
  // node, not itself.
  EXPECT_EQ(logs[0]->events.front(), "enter missile");
  EXPECT_EQ(logs[0]->events.back(), "exit missile");
  EXPECT_EQ(logs[2]->events.front(), "enter floor");
  EXPECT_EQ(logs[2]->events.back(), "exit floor");
  EXPECT_EQ(logs[0]->stays, logs[2]->stays) << "both sides see the same steps";
}

// testName turns each description into a test name, such as "dynamic_trigger_vs_static_floor".
// Descriptions must differ in more than punctuation, because GoogleTest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(
    BodyTypes, CrossingTest,
    ::testing::Values(CrossingCase{"dynamic trigger vs static floor", Mover::DynamicBody, true,
                                   Target::StaticSolidNoBody},
                      CrossingCase{"dynamic solid vs static trigger", Mover::DynamicBody, false,
                                   Target::StaticTriggerNoBody},
                      CrossingCase{"kinematic trigger vs static floor", Mover::KinematicBody, true,
                                   Target::StaticSolidNoBody},
                      CrossingCase{"kinematic solid vs static-body trigger", Mover::KinematicBody, false,
                                   Target::StaticBodyTrigger},
                      CrossingCase{"tween-moved missile vs static floor", Mover::CodeMovedNoBody, true,
                                   Target::StaticSolidNoBody},
                      CrossingCase{"tween-moved solid vs static trigger", Mover::CodeMovedNoBody, false,
                                   Target::StaticTriggerNoBody},
                      CrossingCase{"tween-moved trigger vs static trigger", Mover::CodeMovedNoBody, true,
                                   Target::StaticTriggerNoBody},
                      CrossingCase{"code-moved static body vs static floor", Mover::CodeMovedStaticBody, true,
                                   Target::StaticSolidNoBody},
                      CrossingCase{"code-moved kinematic vs static-body trigger",
                                   Mover::CodeMovedKinematicBody, false, Target::StaticBodyTrigger},
                      CrossingCase{"tween-moved trigger vs sleeping dynamic body", Mover::CodeMovedNoBody,
                                   true, Target::SleepingDynamicSolid}),
    [](const auto& info) { return testName(info.param.name); });

// --- leaving a contact without moving apart ------------------------------------------------

struct OverlapFixture : PhysicsTest {
  // Plain pointers to objects that live in the world, null until SetUp has run. A test that
  // destroys the unit must not use the unit pointers after the frame that removes it.
  Node* floor = nullptr;
  Node* unit = nullptr;
  ContactLog* floorLog = nullptr;
  ContactLog* unitLog = nullptr;
  BoxCollider* unitArea = nullptr;
  PhysicsBody* unitBody = nullptr;

  void SetUp() override {
    floor = &makeNode("floor", {0, 0, 0});
    floor->add<BoxCollider>(Vec2{2, 1}, true);
    floorLog = &floor->add<ContactLog>();
    // The floor's area spans x from -1 to 1 and the unit's from 0 to 1, so they overlap without
    // either node moving.
    unit = &makeNode("unit", {0.5f, 0, 0});
    // Kinematic and without velocity, so gravity does not pull the unit out of the overlap.
    unitBody = &unit->add<PhysicsBody>(BodyType::Kinematic);
    unitArea = &unit->add<BoxCollider>(Vec2{1, 1}, true);
    unitLog = &unit->add<ContactLog>();
    steps(2);
    // The tests below count from exactly one enter. A fatal failure here keeps the test body from
    // running on a contact that never began.
    ASSERT_EQ(floorLog->enters, 1);
    ASSERT_EQ(unitLog->enters, 1);
  }
};

struct LeaveCase {
  const char* name;
  // Both functions receive the fixture when the test runs, since the table is built before any
  // fixture exists.
  std::function<void(OverlapFixture&)> leave;
  std::function<void(OverlapFixture&)> comeBack;
  bool unitHearsExit;  // its own components are still active
  bool exitAtOnce;     // before the next physics step
};

class LeaveTest : public OverlapFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, ExitsOnceStopsReportingAndEntersAgainOnReturn) {
  const LeaveCase& c = GetParam();
  c.leave(*this);
  // Cases marked exitAtOnce go straight to the checks below, so an exit that waited for a step
  // would fail them. For the others the exit must not come early, and one step must bring it.
  if (!c.exitAtOnce) {
    EXPECT_EQ(floorLog->exits, 0);
    steps(1);
  }
  EXPECT_EQ(floorLog->exits, 1) << c.name;
  EXPECT_EQ(floorLog->events.back(), "exit unit");
  // A deactivated node misses its own exit, while the floor still hears one.
  EXPECT_EQ(unitLog->exits, c.unitHearsExit ? 1 : 0) << c.name;

  // The stays so far are the baseline: five more steps must add none on either side.
  const int floorStays = floorLog->stays, unitStays = unitLog->stays;
  steps(5);
  EXPECT_EQ(floorLog->stays, floorStays) << "no stay after the exit";
  EXPECT_EQ(unitLog->stays, unitStays);
  EXPECT_EQ(floorLog->exits, 1);

  // One step is enough to pair again, and both sides hear the second enter, even a node that
  // missed its exit.
  c.comeBack(*this);
  steps(1);
  EXPECT_EQ(floorLog->enters, 2) << c.name;
  EXPECT_EQ(unitLog->enters, 2) << c.name;
}

// The two flags closing each row are unitHearsExit and exitAtOnce.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(LeaveCase{"collider disabled", [](OverlapFixture& f) { f.unitArea->setEnabled(false); },
                                [](OverlapFixture& f) { f.unitArea->setEnabled(true); }, true, true},
                      LeaveCase{"node deactivated", [](OverlapFixture& f) { f.unit->setActive(false); },
                                [](OverlapFixture& f) { f.unit->setActive(true); }, false, true},
                      LeaveCase{"body not simulated",
                                [](OverlapFixture& f) { f.unitBody->setSimulated(false); },
                                [](OverlapFixture& f) { f.unitBody->setSimulated(true); }, true, true},
                      LeaveCase{"scaled to nothing",
                                [](OverlapFixture& f) {
                                  // The collider stays enabled, so the contact ends only when the
                                  // next step finds no area left to overlap. Resizing to nothing
                                  // below behaves the same way.
                                  f.unit->setLocalScale({0, 0, 1});
                                },
                                [](OverlapFixture& f) {
                                  f.unit->setLocalScale({1, 1, 1});
                                },
                                true, false},
                      LeaveCase{"resized to nothing",
                                [](OverlapFixture& f) {
                                  f.unitArea->setSize({0, 0});
                                },
                                [](OverlapFixture& f) {
                                  f.unitArea->setSize({1, 1});
                                },
                                true, false},
                      // Two solid colliders do not pair; one trigger is enough to pair again.
                      LeaveCase{"both made solid",
                                [](OverlapFixture& f) {
                                  f.floor->get<BoxCollider>()->setTrigger(false);
                                  f.unitArea->setTrigger(false);
                                },
                                [](OverlapFixture& f) { f.unitArea->setTrigger(true); }, true, true}),
    [](const auto& info) { return testName(info.param.name); });

TEST_F(OverlapFixture, DestroyedNodeGivesTheSurvivorOneExitDuringItsDestructionAndNothingAfter) {
  int unitCallsAfterDestroy = 0;  // the log itself goes with its node
  unitLog->reaction = [&](const char*, Collider&) { ++unitCallsAfterDestroy; };
  world.destroy(*unit);
  steps(1);  // the step of this frame still runs before the destruction takes effect
  EXPECT_EQ(unitCallsAfterDestroy, 0) << "a node marked for destruction gets no contacts";
  // ContactLog adds the suffix when the other node is being destroyed, so this also shows that the
  // node could still be asked for its name during the exit.
  EXPECT_EQ(floorLog->events.back(), "exit unit (destroying)");
  EXPECT_EQ(floorLog->exits, 1);
  const size_t floorEvents = floorLog->events.size();
  steps(5);
  EXPECT_EQ(floorLog->events.size(), floorEvents);
  // Only the floor's collider is left.
  EXPECT_EQ(physics.stats().colliders, 1);
}

TEST_F(OverlapFixture, DestroyingTheOtherInsideEnterEndsTheContactWithoutStays) {
  Node& missile = makeNode("missile", {-3, 0, 0});
  missile.add<CircleCollider>(0.25f, true);
  // 10 units a second is 0.2 per step. The missile touches the floor's area at x = -1.25, so the
  // ninth step, at about x = -1.2, brings the enter, and 30 steps leave ample time for unwanted
  // events.
  missile.add<CodeMover>().velocity = {10, 0, 0};
  std::vector<std::string> missileSaw;  // outlives the missile's own log
  missile.add<ContactLog>().reaction = [&](const char* kind, Collider&) { missileSaw.emplace_back(kind); };
  // The floor keeps hearing the unit as well, so the name check stops the reaction from destroying
  // the wrong node.
  floorLog->reaction = [this](const char* kind, Collider& other) {
    if (std::string(kind) == "enter" && other.node().name() == "missile") world.destroy(other.node());
  };
  // Skips what SetUp recorded. The unit's stays go on during the run and are filtered out below,
  // leaving the missile's events alone.
  const size_t before = floorLog->events.size();
  steps(30);
  std::vector<std::string> floorSaw(floorLog->events.begin() + static_cast<long>(before),
                                    floorLog->events.end());
  std::erase_if(floorSaw, [](const std::string& e) { return e.find("unit") != std::string::npos; });
  EXPECT_THAT(floorSaw, ElementsAre("enter missile", "exit missile (destroying)"));
  // Which side hears the enter first is not fixed; after it, the missile hears nothing.
  EXPECT_TRUE(missileSaw.empty() || missileSaw == std::vector<std::string>{"enter"});
}

TEST_F(OverlapFixture, DisablingTheOtherInsideEnterGivesMatchedExitsOnly) {
  Node& missile = makeNode("missile", {-3, 0, 0});
  // Only the collider goes away in this test. The node lives on, so its log can be read directly
  // at the end.
  auto& area = missile.add<CircleCollider>(0.25f, true);
  missile.add<CodeMover>().velocity = {10, 0, 0};
  ContactLog& missileLog = missile.add<ContactLog>();
  floorLog->reaction = [&](const char* kind, Collider& other) {
    // The missile keeps flying without its collider, so nothing can enter a second time.
    if (std::string(kind) == "enter" && &other == &area) area.setEnabled(false);
  };
  const size_t before = floorLog->events.size();
  steps(30);
  std::vector<std::string> floorSaw(floorLog->events.begin() + static_cast<long>(before),
                                    floorLog->events.end());
  std::erase_if(floorSaw, [](const std::string& e) { return e.find("unit") != std::string::npos; });
  // No "(destroying)" here: the other node stays alive, so this is an ordinary exit.
  EXPECT_THAT(floorSaw, ElementsAre("enter missile", "exit missile"));
  // An exit only ever follows an enter, whichever side was called first.
  EXPECT_TRUE(missileLog.events.empty() ||
              missileLog.events == (std::vector<std::string>{"enter floor", "exit floor"}));
}

TEST_F(PhysicsTest, TypeSwitchDuringContactKeepsIt) {
  // A mortar ball stops where it hits: it becomes static inside the floor's area.
  Node& floor = makeNode("floor", {0, 0, 0});
  floor.add<BoxCollider>(Vec2{1, 1}, true);
  ContactLog& floorLog = floor.add<ContactLog>();
  Node& ball = makeNode("ball", {-2, 0, 0});
  auto& body = ball.add<PhysicsBody>(BodyType::Dynamic);
  body.setGravityScale(0);
  body.setVelocity({5, 0});
  ball.add<CircleCollider>(0.2f, false);
  floorLog.reaction = [&](const char* kind, Collider&) {
    // The body is stopped once, on the enter; the stays that follow must leave it alone.
    if (std::string(kind) != "enter") return;
    body.setVelocity({0, 0});
    body.setType(BodyType::Static);
  };
  // The circle touches the area at x = -0.7, 1.3 units or about 13 steps from the start, so 20
  // steps include the enter and several stays after the switch.
  steps(20);
  ASSERT_EQ(floorLog.enters, 1);
  const int stays = floorLog.stays;
  const float stoppedAt = ball.position().x;
  steps(10);
  EXPECT_EQ(floorLog.enters, 1);
  EXPECT_EQ(floorLog.exits, 0);
  // Exactly one stay per step: changing the type must neither end the contact nor skip a report.
  EXPECT_EQ(floorLog.stays, stays + 10);
  EXPECT_FLOAT_EQ(ball.position().x, stoppedAt);
  // The ball enters near x = -0.7, so its centre must still lie left of the box edge at -0.5.
  EXPECT_LT(stoppedAt, -0.5f) << "it stopped at the edge it entered by";
}

TEST_F(PhysicsTest, CollidersOfOneNodeNeverPair) {
  Node& floor = makeNode("floor", {0, 0, 0});
  floor.add<BoxCollider>(Vec2{1, 1}, false);
  // One solid and one trigger that overlap would pair if they were on different nodes, so only the
  // shared node can keep the log empty.
  floor.add<BoxCollider>(Vec2{2, 2}, true);
  ContactLog& log = floor.add<ContactLog>();
  steps(3);
  EXPECT_TRUE(log.events.empty());
}

}  // namespace
}  // namespace platform::test

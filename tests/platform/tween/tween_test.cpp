/*
 * Tests single tweens in a runner driven frame by frame. A call on the runner makes a tween,
 * chained setters shape it, and converting it to a handle lets the test ask about it or kill it
 * later. Each advance reads the start value when the tween begins, writes the new value, and runs
 * completions once the tweens have moved. Many tests tween local variables captured by reference,
 * so those tweens must be finished or killed before the variables go out of scope. The groups
 * cover timing, what gets moved, ownership and kills, and callbacks that change the runner.
 */
#include "tween_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using TweenTest = TweenFixture;

void expectVec(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// --- timing -------------------------------------------------------------------------------

TEST_F(TweenTest, FinishesExactlyOnTheTargetWhateverTheFrameLength) {
  // 0.01 divides the second evenly, 0.07 and 0.3 overshoot its end, and 5.0 jumps over the whole
  // tween in one frame.
  for (double dt : {0.01, 0.07, 0.3, 5.0}) {
    Node& n = makeNode({1, 1, 1});
    const Vec3 target{0.1f, 0.7f, -3.3f};
    int completions = 0;
    double completedAt = -1;
    // OutBack goes past the target and comes back, so the last write has to be the target itself
    // for the exact comparison to hold.
    tweens.moveTo(n.ref(), target, 1.0f).setEase(Ease::OutBack).onComplete([&] {
      ++completions;
      completedAt = now();
    });
    const double start = now();
    // The count is rounded to whole frames: 2.0 s at 0.3 gives 7 frames, or 2.1 s. The 5.0 case
    // runs a single frame.
    run(dt < 1 ? 2.0 : dt, dt);
    EXPECT_EQ(n.position(), target) << "dt " << dt;
    EXPECT_EQ(completions, 1) << "dt " << dt;
    EXPECT_GE(completedAt - start, 1.0 - 1e-6) << "dt " << dt;
    EXPECT_LT(completedAt - start, 1.0 + dt) << "completes in the frame that passes its end";
  }
}

TEST_F(TweenTest, StartsOnTheNextAdvanceFromTheValueItFindsThen) {
  Node& n = makeNode({0, 0, 0});
  // Setting the delay does not read the position; that happens when the delay is over.
  const TweenHandle h = tweens.moveXTo(n.ref(), 10, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
  EXPECT_TRUE(tweens.isPlaying(h)) << "playing from the moment it is made";
  n.setLocalPosition({4, 0, 0});  // moved before the tween starts
  run(0.5);
  EXPECT_FLOAT_EQ(n.position().x, 4) << "untouched during the delay";
  run(0.5);
  // 4 + (10 - 4) * 0.5 = 7. Had the start been read when the tween was made, this would be 5.
  EXPECT_NEAR(n.position().x, 7, 1e-4) << "half way from 4, where it was at the start";
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndAppliesToTweensMadeAfterTheChange) {
  float a = 0, b = 0;
  // Made before the default changes, so it keeps out-quad: 1 - (1 - 0.5)² = 0.75.
  tweens.floatTo({}, [&] { return a; }, [&](float v) { a = v; }, 1, 1.0f);
  tweens.setDefaultEase(Ease::Linear);
  tweens.floatTo({}, [&] { return b; }, [&](float v) { b = v; }, 1, 1.0f);
  run(0.5);
  EXPECT_NEAR(a, 0.75f, 1e-4) << "out-quad at half time";
  EXPECT_NEAR(b, 0.5f, 1e-4);
}

TEST_F(TweenTest, LoopsAndYoyo) {
  struct Case {
    int loops;
    LoopType type;
    double at;       // seconds after the start; one loop is 1 s of 0 -> 1, linear
    float expected;  // value then
    bool playing;    // still playing then
  };
  // With loops counted from 0, odd yoyo loops run backwards: at 101.5 s the tween is half way
  // through loop 101. For a finished tween, the expected value is where its last loop ended.
  const Case cases[] = {
      {3, LoopType::Restart, 1.25, 0.25f, true},
      {3, LoopType::Yoyo, 1.25, 0.75f, true},   // on its way back
      {3, LoopType::Yoyo, 2.25, 0.25f, true},   // forwards again
      {2, LoopType::Yoyo, 5.0, 0.0f, false},    // an even count ends where it began
      {3, LoopType::Yoyo, 5.0, 1.0f, false},
      {2, LoopType::Restart, 5.0, 1.0f, false},
      {-1, LoopType::Restart, 100.5, 0.5f, true},
      {-1, LoopType::Yoyo, 101.5, 0.5f, true},
      {0, LoopType::Restart, 5.0, 1.0f, false},  // 0 plays once, like 1
  };
  for (const Case& c : cases) {
    float v = 0;
    int completions = 0;
    const TweenHandle h = tweens.floatTo({}, [&] { return v; }, [&](float x) { v = x; }, 1, 1.0f)
                              .setEase(Ease::Linear)
                              .setLoops(c.loops, c.type)
                              .onComplete([&] { ++completions; });
    run(c.at, 0.05);
    EXPECT_NEAR(v, c.expected, 1e-3) << c.loops << " loops, at " << c.at;
    EXPECT_EQ(tweens.isPlaying(h), c.playing) << c.loops << " loops, at " << c.at;
    EXPECT_EQ(completions, c.playing ? 0 : 1) << "completes once, after the last loop";
    // Needed for the endless cases: their setters refer to v, which goes out of scope at the end
    // of this pass. For tweens already finished it does nothing.
    tweens.kill(h);
  }
}

TEST_F(TweenTest, OneLongFrameCarriesTheRemainderAcrossLoops) {
  float restart = 0, yoyo = 0;
  tweens.floatTo({}, [&] { return restart; }, [&](float x) { restart = x; }, 1, 1.0f)
      .setEase(Ease::Linear)
      .setLoops(5);
  tweens.floatTo({}, [&] { return yoyo; }, [&](float x) { yoyo = x; }, 1, 1.0f)
      .setEase(Ease::Linear)
      .setLoops(5, LoopType::Yoyo)
      .setDelay(0.5f);
  // The first tween has 2.75 s to spend: two whole loops and 0.75 of the third. All of it must be
  // used in one advance, not just up to the first loop's end.
  frame(2.75);
  EXPECT_NEAR(restart, 0.75f, 1e-4) << "third loop, three quarters in";
  EXPECT_NEAR(yoyo, 0.25f, 1e-4) << "2.25 s after its delay: third loop (forwards), a quarter in";
}

TEST_F(TweenTest, ZeroDurationSetsTheTargetOnTheNextAdvance) {
  Node& n = makeNode();
  bool done = false;
  // Even an instant tween waits for the runner: making it changes nothing, and the next advance
  // both sets the angle and completes it.
  tweens.rotateLocalTo(n.ref(), {0, 180, 10}, 0.0f).onComplete([&] { done = true; });
  EXPECT_EQ(n.localEuler(), Vec3(0, 0, 0));
  frame(0.01);
  EXPECT_EQ(n.localEuler(), Vec3(0, 180, 10));
  EXPECT_TRUE(done);
}

// --- what each kind of tween moves ----------------------------------------------------------

TEST_F(TweenTest, OneAxisMovesLeaveTheOtherAxesToOtherTweens) {
  Node& n = makeNode({0, 0, 5});
  tweens.moveXTo(n.ref(), 3, 1.0f);
  tweens.moveYTo(n.ref(), -2, 0.5f);
  // The y tween ends at half time. If either tween wrote the whole position, one would undo the
  // other or disturb z. The exact comparison also requires a hundred frames of 0.01, which binary
  // cannot hold exactly, to count as the full second.
  run(1.0);
  EXPECT_EQ(n.position(), Vec3(3, -2, 5));
}

TEST_F(TweenTest, WorldAndLocalMovesOfAChild) {
  Node& parent = makeNode({10, 0, 0});
  parent.setLocalScale({2, 2, 2});
  parent.setLocalEuler({0, 0, 90});
  Node& world = makeNode({0, 0, 0}, &parent);
  Node& local = makeNode({0, 0, 0}, &parent);
  Node& localY = makeNode({1, 1, 0}, &parent);
  // The target is in world space, so the parent's transform has to be undone. From (10, 0, 0) the
  // offset is (-6, 5, 0); turned back a quarter and halved, it becomes the local position (2.5, 3,
  // 0).
  tweens.moveTo(world.ref(), {4, 5, 0}, 0.5f);
  tweens.moveLocalTo(local.ref(), {1, 0, 0}, 0.5f);
  tweens.moveLocalYTo(localY.ref(), 3, 0.5f);
  run(0.5);
  expectVec(world.position(), {4, 5, 0});
  expectVec(local.localPosition(), {1, 0, 0});
  expectVec(local.position(), {10, 2, 0});  // turned a quarter and doubled by the parent
  expectVec(localY.localPosition(), {1, 3, 0});
}

TEST_F(TweenTest, RotationShortWayAndFullTurn) {
  struct Case {
    float from;
    float to;
    RotateMode mode;
    float atHalf;  // local z half way (linear)
  };
  // ShortWay travels the smaller difference: 0 to 350 is a turn of -10, so half way is -5, and 350
  // to 10 is a turn of +20 through 360. FullTurn takes the numbers as given, so 720 really is two
  // turns.
  const Case cases[] = {
      {0, 350, RotateMode::ShortWay, -5},
      {350, 10, RotateMode::ShortWay, 360},
      {0, 180, RotateMode::ShortWay, 90},
      {0, -350, RotateMode::ShortWay, 5},
      {0, 350, RotateMode::FullTurn, 175},
      {0, 720, RotateMode::FullTurn, 360},
      {0, -360, RotateMode::FullTurn, -180},
  };
  for (const Case& c : cases) {
    Node& n = makeNode();
    n.setLocalEuler({0, 0, c.from});
    tweens.rotateLocalTo(n.ref(), {0, 0, c.to}, 1.0f, c.mode).setEase(Ease::Linear);
    run(0.5);
    EXPECT_NEAR(n.localEuler().z, c.atHalf, 1e-3) << c.from << " -> " << c.to;
    run(0.5);
    // Going from 0 to 350 the short way arrives at -10, which is the same direction but not the
    // same number; the finished tween must store 350.
    EXPECT_FLOAT_EQ(n.localEuler().z, c.to) << "ends on the angle asked for";
  }
}

TEST_F(TweenTest, WorldRotationUnderATurnedParent) {
  Node& parent = makeNode();
  parent.setLocalEuler({0, 180, 0});
  Node& child = makeNode({}, &parent);
  // The parent already supplies the 180 about y, so only the 30 about z is left for the child's
  // local rotation.
  tweens.rotateTo(child.ref(), {0, 180, 30}, 0.5f);
  run(0.5);
  expectVec(child.euler(), {0, 180, 30}, 1e-3f);
  expectVec(child.localEuler(), {0, 0, 30}, 1e-3f);
}

TEST_F(TweenTest, ScalesUniformAndOneAxis) {
  Node& a = makeNode();
  Node& b = makeNode();
  b.setLocalScale({1, 0, 1});
  tweens.scaleTo(a.ref(), 0.065f, 0.15f).setEase(Ease::InBounce);
  // Only y starts at 0; x and z must stay at 1 while y bounces up.
  tweens.scaleYTo(b.ref(), 1.0f, 0.3f).setEase(Ease::OutBounce);
  run(0.3);
  EXPECT_EQ(a.localScale(), Vec3(0.065f));
  EXPECT_EQ(b.localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenTest, GetterSetterTweensOfEachValueType) {
  Node& owner = makeNode();
  Vec2 size{0, 0};
  Color color{1, 1, 1, 0};
  float fill = 1;
  Vec3 v3{0, 0, 0};
  tweens.sizeTo(owner.ref(), [&] { return size; }, [&](Vec2 s) { size = s; }, {300, 400}, 0.5f)
      .setEase(Ease::OutBack);
  // The setter touches alpha alone, so the colour channels stay out of the tween.
  tweens.fade(owner.ref(), [&] { return color.a; }, [&](float a) { color.a = a; }, 1, 0.5f);
  tweens.fillTo(owner.ref(), [&] { return fill; }, [&](float f) { fill = f; }, 0, 0.5f);
  tweens.vec3To(owner.ref(), [&] { return v3; }, [&](Vec3 v) { v3 = v; }, {1, 2, 3}, 0.5f);
  Color tint{0, 0, 0, 1};
  tweens.colorTo(owner.ref(), [&] { return tint; }, [&](Color c) { tint = c; }, {1, 0.5f, 0.25f, 0}, 0.5f);
  run(0.25);
  // Linear would be at exactly 150 here. Out-back at half time is at about 1.088 of the way, some
  // 326.
  EXPECT_GT(size.x, 150) << "out-back runs ahead of linear";
  run(0.25);
  EXPECT_EQ(size, Vec2(300, 400));
  EXPECT_EQ(color.a, 1);
  EXPECT_EQ(fill, 0);
  EXPECT_EQ(v3, Vec3(1, 2, 3));
  EXPECT_EQ(tint, (Color{1, 0.5f, 0.25f, 0}));
}

TEST_F(TweenTest, RelativeAndFrom) {
  Node& n = makeNode({1, 2, 3});
  // Relative to the y found at the start: 2 + 10 = 12.
  tweens.moveYTo(n.ref(), 10, 1.0f).setRelative();
  float v = 50;
  std::vector<float> seen;
  // The setter only records and leaves v at 50, so reading the getter would give a run from 50.
  // The first advance already covers a quarter, which is why the list starts at 75 and not at 100.
  tweens.floatTo({}, [&] { return v; }, [&](float x) { seen.push_back(x); }, 0, 1.0f)
      .from(100)
      .setEase(Ease::Linear);
  run(1.0, 0.25);
  EXPECT_EQ(n.position(), Vec3(1, 12, 3));
  EXPECT_EQ(seen, (std::vector<float>{75, 50, 25, 0})) << "from 100, not from the getter's 50";
}

// --- handles, kills and owners -----------------------------------------------------------------

TEST_F(TweenTest, KillSilentlyOrToTheEnd) {
  Node& a = makeNode();
  Node& b = makeNode();
  int aDone = 0, bDone = 0;
  const TweenHandle ha = tweens.moveXTo(a.ref(), 10, 1.0f).onComplete([&] { ++aDone; });
  // This tween never ends by itself, so its completion can only come from the kill below.
  const TweenHandle hb = tweens.moveXTo(b.ref(), 10, 1.0f).setLoops(-1).onComplete([&] { ++bDone; });
  run(0.5);
  const float aAt = a.position().x;
  EXPECT_TRUE(tweens.kill(ha));
  EXPECT_TRUE(tweens.kill(hb, true));
  EXPECT_EQ(b.position().x, 10) << "an endless tween completes at the end of its loop";
  EXPECT_EQ(bDone, 1) << "outside an advance the completion runs at once";
  run(1.0);
  EXPECT_EQ(a.position().x, aAt) << "a silent kill leaves it where it was";
  EXPECT_EQ(aDone, 0);
  EXPECT_EQ(bDone, 1);
  EXPECT_FALSE(tweens.kill(ha)) << "killing twice does nothing";
  EXPECT_EQ(tweens.playingCount(), 0);
}

TEST_F(TweenTest, StaleHandlesDoNotReachTheTweenThatReusedTheirEntry) {
  Node& n = makeNode();
  const TweenHandle first = tweens.moveXTo(n.ref(), 1, 0.1f);
  run(0.2);
  EXPECT_FALSE(tweens.isPlaying(first));
  // The first tween has ended and its entry is free, so this one takes it over. The check on the
  // index guards the test itself: without reuse, the checks on the old handle would prove nothing
  // about telling the two apart.
  const TweenHandle second = tweens.moveYTo(n.ref(), 1, 1.0f);
  EXPECT_EQ(second.index, first.index) << "this test wants the entry reused";
  EXPECT_FALSE(tweens.isPlaying(first));
  EXPECT_FALSE(tweens.kill(first));
  EXPECT_EQ(tweens.find(first), nullptr);
  EXPECT_TRUE(tweens.isPlaying(second));
  EXPECT_FALSE(tweens.isPlaying(TweenHandle{}));
}

TEST_F(TweenTest, KillAllEndsOnlyThatNodesTweens) {
  Node& wheel = makeNode();
  Node& other = makeNode();
  float held = 0;
  // FullTurn matters here: by the short way, -360 would be no turn at all.
  const TweenHandle spin = tweens.rotateLocalTo(wheel.ref(), {0, 0, -360}, 0.5f, RotateMode::FullTurn).setLoops(-1);
  const TweenHandle move = tweens.moveXTo(wheel.ref(), 5, 1.0f);
  const TweenHandle owned = tweens.floatTo(wheel.ref(), [&] { return held; }, [&](float v) { held = v; }, 1, 1.0f);
  const TweenHandle kept = tweens.moveXTo(other.ref(), 5, 1.0f);
  run(0.2);
  // The three are the spin, the move and the float tween that is tied to the wheel only as its
  // owner. The return value counts what was ended, so a second call gives 0.
  EXPECT_EQ(tweens.killAll(wheel.ref()), 3);
  EXPECT_FALSE(tweens.isPlaying(spin));
  EXPECT_FALSE(tweens.isPlaying(move));
  EXPECT_FALSE(tweens.isPlaying(owned));
  EXPECT_TRUE(tweens.isPlaying(kept));
  EXPECT_EQ(tweens.killAll(wheel.ref()), 0);
}

TEST_F(TweenTest, ADestroyedOwnerCallsNothingBackEver) {
  Node& moved = makeNode();
  Node& owner = makeNode();
  int setterCalls = 0, updates = 0, completions = 0;
  // Two ties to a node are tested: this tween moves the node it belongs to, the next one only
  // names its owner and writes through a setter.
  const TweenHandle move = tweens.moveXTo(moved.ref(), 5, 1.0f)
                               .onUpdate([&] { ++updates; })
                               .onComplete([&] { ++completions; });
  const TweenHandle value =
      tweens.floatTo(owner.ref(), [] { return 0.0f; }, [&](float) { ++setterCalls; }, 1, 1.0f)
          .onComplete([&] { ++completions; });
  run(0.5);
  ASSERT_GT(setterCalls, 0);
  ASSERT_GT(updates, 0);
  setterCalls = updates = 0;
  world.destroy(moved);
  world.destroy(owner);
  frame(0.01);  // the destruction takes effect at the end of this frame; the tweens still run in it
  // Cleared again because the last frame may have counted once more; from here on a single call is
  // a failure.
  setterCalls = updates = 0;
  EXPECT_FALSE(tweens.isPlaying(move));
  EXPECT_FALSE(tweens.isPlaying(value));
  run(2.0);
  EXPECT_EQ(setterCalls, 0);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TweensForAGoneOrMissingNodeNeverRun) {
  Node& n = makeNode();
  const NodeRef gone = n.ref();
  world.destroy(n);
  frame(0.01);
  int calls = 0;
  // The call still returns a tween that can be chained on, even though it is never played.
  const TweenHandle a = tweens.moveXTo(gone, 5, 0.1f).onComplete([&] { ++calls; });
  const TweenHandle b = tweens.moveXTo(NodeRef{}, 5, 0.1f).onUpdate([&] { ++calls; });
  const TweenHandle c = tweens.floatTo(gone, [] { return 0.0f; }, [&](float) { ++calls; }, 1, 0.1f);
  // Checked before any frame has run: these tweens are dead from the start, not ended by the first
  // advance.
  EXPECT_FALSE(tweens.isPlaying(a));
  EXPECT_FALSE(tweens.isPlaying(b));
  EXPECT_FALSE(tweens.isPlaying(c));
  run(0.5);
  EXPECT_EQ(calls, 0);
}

// A world whose destruction is not reported to the runner: the runner's own check still
// keeps the tween off the freed node.
TEST(TweenWithoutListener, AGoneNodeIsNeverTouched) {
  World world;
  TweenRunner tweens(world);
  Node& n = world.createNode("n");
  int updates = 0;
  const TweenHandle h = tweens.moveXTo(n.ref(), 5, 1.0f).onUpdate([&] { ++updates; });
  tweens.advance(0.1f);
  world.destroy(n);
  // The node is freed here and the runner is not told, so the next advance has to find out through
  // its own reference.
  world.flushDestroyed();
  updates = 0;
  tweens.advance(0.1f);
  EXPECT_EQ(updates, 0);
  EXPECT_FALSE(tweens.isPlaying(h));
}

// --- callbacks ------------------------------------------------------------------------------------

TEST_F(TweenTest, CompletionsRunAfterEveryTweenAdvancedInMakingOrder) {
  Node& a = makeNode();
  Node& b = makeNode();
  std::vector<std::string> log;
  // Completions wait until the whole frame's tweens have moved, so this one, though made first,
  // already sees b at its final 2.
  tweens.moveXTo(a.ref(), 1, 0.5f).onComplete([&] {
    log.push_back("a done, b at " + std::to_string(b.position().x));
  });
  tweens.moveXTo(b.ref(), 2, 0.5f).onComplete([&] { log.push_back("b done"); });
  run(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"a done, b at 2.000000", "b done"}));
}

TEST_F(TweenTest, ACompletionMayStartKillAndCompleteOtherTweens) {
  Node& n = makeNode();
  Node& other = makeNode();
  std::vector<std::string> log;
  TweenHandle next;
  const TweenHandle victim = tweens.moveYTo(other.ref(), 10, 5.0f).onUpdate([&] { log.push_back("victim"); });
  const TweenHandle finisher = tweens.moveZTo(other.ref(), 3, 5.0f).onComplete([&] { log.push_back("finisher done"); });
  tweens.moveXTo(n.ref(), 1, 0.1f).onComplete([&] {
    log.push_back("first done");
    tweens.kill(victim);
    // The kill carries z to 3, but the completion it causes is queued behind the callback now
    // running, so "chained" is logged before "finisher done".
    tweens.kill(finisher, true);
    next = tweens.moveXTo(n.ref(), 2, 0.1f).setEase(Ease::Linear).onUpdate([&] { log.push_back("next"); });
    log.push_back("chained");
  });
  run(0.1);
  EXPECT_EQ(log.back(), "finisher done") << "a completion asked for in a callback runs after it";
  EXPECT_EQ(other.position().z, 3);
  EXPECT_EQ(n.position().x, 1) << "the chained tween waits for the next advance";
  log.clear();
  // Half of the chained tween's 0.1 s, from the 1 where the first tween left x towards 2: 1.5.
  frame(0.05);
  EXPECT_EQ(log, (std::vector<std::string>{"next"})) << "the victim never updates again";
  EXPECT_NEAR(n.position().x, 1.5f, 1e-4);
  run(0.1);
  EXPECT_FALSE(tweens.isPlaying(next));
}

TEST_F(TweenTest, ClearInsideACallbackDropsTheRestOfTheFrame) {
  int secondDone = 0, thirdCalls = 0;
  float v = 0;
  // When this completion clears the runner, the second tween's completion is already due. It must
  // be dropped, not run from a list that outlives the clear.
  tweens.floatTo({}, [&] { return v; }, [&](float x) { v = x; }, 1, 0.1f).onComplete([&] { tweens.clear(); });
  tweens.floatTo({}, [&] { return v; }, [](float) {}, 1, 0.1f).onComplete([&] { ++secondDone; });
  tweens.floatTo({}, [&] { return v; }, [&](float) { ++thirdCalls; }, 1, 1.0f);
  frame(0.1);
  EXPECT_EQ(secondDone, 0) << "its completion was due in the same frame, after the clear";
  EXPECT_EQ(tweens.playingCount(), 0);
  // The third tween may have been written to before the clear, so counting starts afresh here.
  thirdCalls = 0;
  run(1.0);
  EXPECT_EQ(thirdCalls, 0);
}

TEST_F(TweenTest, AnUpdateCallbackMayMakeTweensMidFrame) {
  float v = 0, w = 0;
  int made = 0;
  tweens.floatTo({}, [&] { return v; }, [&](float x) { v = x; }, 1, 1.0f).onUpdate([&] {
    // Enough to add storage while the runner walks it.
    for (int i = 0; i < 600; ++i) tweens.floatTo({}, [&] { return w; }, [&](float x) { w = x; }, 1, 0.05f);
    made += 600;
  });
  frame(0.01);
  frame(0.01);
  EXPECT_EQ(made, 1200);
  // New tweens wait for the next frame. The first batch has had one advance of 0.01 of its 0.05 s
  // and the second none, so all 1200 are still playing beside the tween that made them.
  EXPECT_EQ(tweens.playingCount(), 1 + 600 + 600);
  EXPECT_GT(w, 0) << "the first batch ran on the second frame";
}

// Later tweens on the same value win, also after spent tweens have been cleared away.
TEST_F(TweenTest, TheLaterTweenOnAValueWinsAfterCompaction) {
  float v = 0;
  std::vector<TweenHandle> shortOnes;
  // Called before and after the long tween is made, so that once the short ones are spent there
  // are free places on both sides of it and closing the gaps has to move it.
  auto addShortOnes = [&] {
    for (int i = 0; i < 300; ++i) shortOnes.push_back(tweens.floatTo({}, [] { return 0.0f; }, [](float) {}, 1, 0.01f));
  };
  addShortOnes();
  const TweenHandle older = tweens.floatTo({}, [&] { return v; }, [&](float x) { v = x; }, 100, 10.0f);
  addShortOnes();
  run(0.1);
  for (const TweenHandle& h : shortOnes) EXPECT_FALSE(tweens.isPlaying(h));
  // This one heads for -100 and after a second is at about -8, while the older tween is at about
  // +21 by then. The sign of v shows which of them wrote last.
  tweens.floatTo({}, [&] { return v; }, [&](float x) { v = x; }, -100, 10.0f).setEase(Ease::Linear);
  run(1.0);
  EXPECT_LT(v, 0) << "the newer tween writes last";
  // The handle must follow the tween to its new place; the duration check confirms it reached the
  // right one.
  ASSERT_NE(tweens.find(older), nullptr) << "the older one survived being moved down";
  EXPECT_EQ(tweens.find(older)->duration(), 10.0f);
  EXPECT_EQ(tweens.playingCount(), 2);
}

}  // namespace
}  // namespace platform

/*
 * Tests sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * unit. Most tests build a timeline from small tweens, run the fixture's frames to chosen moments,
 * and then compare values or the log of completions. Log order matters as much as time, since
 * several items can fall due in the same frame. The rest covers who owns a tween once it is added,
 * and what ends a sequence early: a kill, or the destruction of its owner.
 */
#include "tween_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace platform {
namespace {

class SequenceTest : public TweenFixture {
 protected:
  // A linear 0 -> 1 tween of values_[name] that logs its completion time.
  Tween& value(const std::string& name, float seconds, NodeRef owner = {}) {
    // Starts at 0 on each call, so a name should serve one tween per test. The callbacks look the
    // value up by name each time they run.
    values_[name] = 0;
    return tweens.floatTo(owner, [this, name] { return values_[name]; }, [this, name](float v) { values_[name] = v; },
                          1, seconds)
        .setEase(Ease::Linear)
        .onComplete([this, name] { stamp(name); });
  }
  std::function<void()> stamper(const std::string& name) {
    return [this, name] { stamp(name); };
  }
  void stamp(const std::string& name) { log.push_back({name, now()}); }
  // Reading a name that was never made adds it with 0 rather than failing, so a misspelt name
  // looks like a tween that has not started.
  float operator[](const std::string& name) { return values_[name]; }

  struct Stamp {
    std::string name;
    double time;
  };
  std::vector<Stamp> log;

 private:
  std::map<std::string, float> values_;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksPlaceTheirItems) {
  Sequence& s = tweens.sequence();
  s.append(value("a", 0.5f))                   // 0    .. 0.5
      .appendInterval(0.25f)                   //      .. 0.75
      .appendCallback(stamper("callback"))     // 0.75
      .append(value("b", 0.5f))                // 0.75 .. 1.25
      .join(value("c", 1.0f))                  // 0.75 .. 1.75
      .insert(0.1f, value("d", 0.2f))          // 0.1  .. 0.3
      .insertCallback(1.0f, stamper("at one"))
      .append(value("e", 0.25f).setDelay(0.25f))  // 1.75 .. 2.25, its delay included
      .onComplete(stamper("sequence"));
  // The length is the latest end, not a sum. c, joined to b at 0.75, ends at 1.75, after b's 1.25,
  // so e is appended at 1.75 and adds its delay and length, 0.25 + 0.25.
  EXPECT_FLOAT_EQ(s.duration(), 2.25f);
  // Taken now because a handle can still be asked about once the sequence has ended, when its
  // entry may serve another tween.
  const TweenHandle handle = s;

  run(0.7);
  EXPECT_EQ((*this)["b"], 0) << "not started before its place";
  run(0.3);  // t = 1.0
  EXPECT_EQ((*this)["a"], 1);
  EXPECT_NEAR((*this)["b"], 0.5f, 1e-3);
  EXPECT_NEAR((*this)["c"], 0.25f, 1e-3);
  run(1.25);
  EXPECT_EQ((*this)["e"], 1);
  EXPECT_FALSE(tweens.isPlaying(handle));

  const std::vector<std::pair<std::string, double>> expected = {
      {"d", 0.3},  {"a", 0.5},  {"callback", 0.75}, {"at one", 1.0},
      {"b", 1.25}, {"c", 1.75}, {"e", 2.25},        {"sequence", 2.25},
  };
  ASSERT_EQ(log.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(log[i].name, expected[i].first);
    // An item completes in the frame that reaches its time, so it may be stamped up to one frame
    // of 0.01 late; the extra 0.001 is for rounding.
    EXPECT_NEAR(log[i].time, expected[i].second, 0.011) << expected[i].first;
  }
}

TEST_F(SequenceTest, AnItemOnTheSameValueStartsFromWhereThePreviousEnded) {
  Node& floor = makeNode();
  Sequence& s = tweens.sequence(floor.ref());
  s.append(tweens.scaleTo(floor.ref(), 0.08f, 0.5f).setEase(Ease::OutElastic))
      .append(tweens.scaleTo(floor.ref(), 0.065f, 0.25f).setEase(Ease::Linear));
  // The first tween uses 0.5 s, and the remaining 0.125 s is half of the second's 0.25 s. Half way
  // from 0.08 to 0.065 is 0.0725; starting from the initial scale of 1 would give 0.5325.
  frame(0.625);  // one frame across the hand-over, to half of the second tween
  EXPECT_NEAR(floor.localScale().x, 0.0725f, 1e-5) << "half way from 0.08, not from 1";
  frame(1.0);
  EXPECT_EQ(floor.localScale(), Vec3(0.065f));
}

TEST_F(SequenceTest, RestartLoopsReplayEverythingAndCompleteOnce) {
  Sequence& s = tweens.sequence();
  s.append(value("a", 0.5f)).appendCallback(stamper("mid")).append(value("b", 0.5f));
  s.setLoops(2).onComplete(stamper("sequence"));
  // One loop lasts 1 s, so this is 0.25 s into the second, half way through a.
  run(1.25);
  EXPECT_NEAR((*this)["a"], 0.5f, 1e-3) << "second loop, a again from its start";
  EXPECT_EQ((*this)["b"], 0) << "rewound with the loop";
  run(1.0);
  std::vector<std::string> names;
  for (const Stamp& st : log) names.push_back(st.name);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "mid", "b", "a", "mid", "b", "sequence"}));
}

TEST_F(SequenceTest, YoyoPlaysBackAndPassesTheTurningPointOnce) {
  Node& n = makeNode();
  Sequence& s = tweens.sequence(n.ref());
  s.append(tweens.moveXTo(n.ref(), 1, 0.5f).setEase(Ease::Linear))
      .append(tweens.moveYTo(n.ref(), 1, 0.5f).setEase(Ease::Linear))
      .appendCallback(stamper("end"))
      .insertCallback(0.25f, stamper("quarter"));
  // A loop lasts 1 s. Forwards it passes "quarter" at 0.25 and "end" at 1.0; on the way back it
  // passes "quarter" again at 1.75. The turning point belongs to both directions, yet "end" is
  // logged once.
  s.setLoops(2, LoopType::Yoyo).onComplete(stamper("sequence"));
  run(1.25);  // 0.25 s into the way back: y on its way down, x still at its end
  EXPECT_NEAR(n.position().x, 1, 1e-4);
  EXPECT_NEAR(n.position().y, 0.5f, 1e-3);
  run(0.75);
  EXPECT_EQ(n.position(), Vec3(0, 0, 0)) << "an even yoyo ends where it began";
  std::vector<std::string> names;
  for (const Stamp& st : log) names.push_back(st.name);
  EXPECT_EQ(names, (std::vector<std::string>{"quarter", "end", "quarter", "sequence"}));
}

// The flame box's sweep: an instant aim with its own completion, then a sweep, with the
// fuel gauge emptied over the whole sequence.
TEST_F(SequenceTest, ZeroLengthItemsAndAnInsertOverTheWholeDuration) {
  Node& gun = makeNode();
  Node& gauge = makeNode();
  float fuel = 1;
  bool aimed = false;
  Sequence& s = tweens.sequence(gun.ref());
  // A duration of 0 takes no room on the timeline, so the sweep appended next also begins at time
  // 0, from the -20 set here.
  s.append(tweens.rotateLocalTo(gun.ref(), {0, 0, -20}, 0).onComplete([&] { aimed = true; }));
  s.append(tweens.rotateLocalTo(gun.ref(), {0, 0, 20}, 3.0f));
  // A single yoyo loop only plays forwards, so the gun ends at 20 and does not return.
  s.setLoops(1, LoopType::Yoyo);
  // duration() is read here, after both appends, and gives 3. Read any earlier, it would be 0 and
  // the gauge would empty at once. Inserted at 0 with that length, the item does not lengthen the
  // sequence.
  s.insert(0, tweens.fillTo(gauge.ref(), [&] { return fuel; }, [&](float f) { fuel = f; }, 0, s.duration()));
  bool done = false;
  s.onComplete([&] { done = true; });
  frame(0.01);
  EXPECT_TRUE(aimed) << "the instant aim completes on the first advance";
  EXPECT_NEAR(gun.localEuler().z, -20, 0.5);
  // Stops at 2.99 s in total, one frame short of the end.
  run(2.98);
  EXPECT_FALSE(done);
  run(0.02);
  EXPECT_TRUE(done);
  EXPECT_EQ(fuel, 0);
  EXPECT_EQ(gun.localEuler().z, 20);
}

TEST_F(SequenceTest, ItsTweensRunOnlyWhenTheSequenceReachesThem) {
  Node& n = makeNode();
  Tween& t = tweens.moveXTo(n.ref(), 5, 0.5f);
  Sequence& s = tweens.sequence(n.ref());
  // The tween is due at 0.5 + 1.0 = 1.5 s, so it is still waiting at 1.4 and finishes at 2.0.
  // Until it was added it was an ordinary tween that the runner would have played on its own.
  s.appendInterval(1.0f).append(t).setDelay(0.5f);
  run(1.4);
  EXPECT_EQ(n.position().x, 0) << "delay plus interval: the tween has not started";
  run(0.6);
  EXPECT_EQ(n.position().x, 5);
}

TEST_F(SequenceTest, OnlyUnstartedFreeTweensCanBeAdded) {
  Node& n = makeNode();
  Tween& running = tweens.moveXTo(n.ref(), 1, 1.0f);
  // This advance starts the first tween. The next one is made after it and so can still be added.
  frame(0.01);
  Tween& free = tweens.moveYTo(n.ref(), 1, 1.0f);
  Sequence& first = tweens.sequence();
  first.append(free);
  Sequence& second = tweens.sequence();
  // A tween that cannot be added is passed over and the chain goes on; the sequence simply stays
  // empty.
  second.append(running).append(free);
  EXPECT_EQ(second.duration(), 0) << "one has started, the other belongs to the first sequence";
  EXPECT_EQ(first.duration(), 1);
}

TEST_F(SequenceTest, TweensAddedToASequenceOfAGoneOwnerDieWithIt) {
  Node& gone = makeNode();
  const NodeRef goneRef = gone.ref();
  world.destroy(gone);
  frame(0.01);
  Node& n = makeNode();
  Tween& t = tweens.moveXTo(n.ref(), 1, 0.5f);
  const TweenHandle move = t;
  // The tween must not go back to playing by itself, which would carry n to 1.
  tweens.sequence(goneRef).append(t);
  run(1.0);
  EXPECT_EQ(n.position().x, 0);
  EXPECT_FALSE(tweens.isPlaying(move));
}

TEST_F(SequenceTest, ADestroyedTargetDropsOutADestroyedOwnerEndsEverything) {
  Node& owner = makeNode();
  Node& goner = makeNode();
  Node& stayer = makeNode();
  Sequence& s = tweens.sequence(owner.ref());
  s.append(tweens.moveXTo(goner.ref(), 1, 0.5f).onComplete(stamper("goner")))
      .join(tweens.moveXTo(stayer.ref(), 1, 0.5f).onComplete(stamper("stayer")))
      .onComplete(stamper("sequence"));
  // The goner's tween is cut off at 0.2 s without a completion, while the stayer's tween and the
  // sequence itself run on to their ends.
  run(0.2);
  world.destroy(goner);
  run(0.5);
  EXPECT_EQ(stayer.position().x, 1);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].name, "stayer");
  EXPECT_EQ(log[1].name, "sequence");

  log.clear();
  Sequence& t = tweens.sequence(owner.ref());
  const TweenHandle second = t;
  Node& other = makeNode();
  t.append(tweens.moveXTo(other.ref(), 3, 1.0f).onUpdate(stamper("update")))
      .appendCallback(stamper("callback"))
      .onComplete(stamper("sequence"));
  run(0.5);
  world.destroy(owner);
  frame(0.01);  // destruction takes effect at the end of this frame
  // The sequence still updates during the owner's last frame, so those entries are dropped before
  // the silence is checked.
  log.clear();
  const float x = other.position().x;
  run(2.0);
  EXPECT_TRUE(log.empty()) << "nothing of a sequence whose owner is gone calls back";
  EXPECT_EQ(other.position().x, x);
  EXPECT_FALSE(tweens.isPlaying(second));
}

TEST_F(SequenceTest, KillToTheEndPlaysTheRestAtOnce) {
  Sequence& s = tweens.sequence();
  s.append(value("a", 1.0f)).appendCallback(stamper("callback")).append(value("b", 1.0f));
  s.onComplete(stamper("sequence"));
  const TweenHandle handle = s;
  run(0.5);
  // The remaining items finish in timeline order before kill returns, so the values and the log
  // can be checked without another frame.
  EXPECT_TRUE(tweens.kill(handle, true));
  EXPECT_EQ((*this)["a"], 1);
  EXPECT_EQ((*this)["b"], 1);
  std::vector<std::string> names;
  for (const Stamp& st : log) names.push_back(st.name);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "callback", "b", "sequence"}));
  EXPECT_EQ(tweens.playingCount(), 0);
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequence) {
  Sequence& s = tweens.sequence();
  const TweenHandle handle = s;
  // The callback sits at time 0, ahead of a. The bound on a leaves room for it to have moved in
  // that same frame.
  s.appendCallback([&] { tweens.kill(handle); }).append(value("a", 1.0f)).onComplete(stamper("sequence"));
  run(2.0);
  EXPECT_LT((*this)["a"], 0.05f) << "killed at its first callback";
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace platform

// A sequence: tweens and callbacks placed on one timeline that plays as a whole, with
// its own delay, loops and callbacks.
//
//   Sequence& s = runner.sequence(owner);
//   s.append(runner.scaleTo(box, 0.08f, 0.5f).setEase(Ease::OutElastic))
//    .append(runner.scaleTo(box, 0.065f, 0.25f))
//    .insert(0, runner.fillTo(gauge, getFill, setFill, 0, 0.75f))
//    .onComplete([&] { ... });
//
// Placing: append puts an item at the current end of the timeline; join starts it with
// the item appended last; insert puts it at an absolute time. A tween's own delay and
// loops are part of its place (an endless tween counts as one loop), so set them before
// adding it. A tween added to a sequence is driven by the sequence only: it starts when
// the sequence reaches it, reads its start value then, and its onComplete runs each time
// the sequence passes its end going forward. Only a tween that has not started yet and
// is in no other sequence can be added. The timeline is fixed when the sequence starts
// (on the runner's next advance, after its delay). A tween that cannot be added, or comes
// too late, stays on its own and plays by itself.
//
// The sequence dies with its owner node (silently, taking its tweens with it, even those
// added after the owner was gone); a tween of it whose own target node is destroyed just
// drops out of the timeline.
// Lifetime of the Sequence& and of handles: as for Tween (tween.h).
#pragma once

#include "platform/core/node_id.h"
#include "platform/tween/tween_handle.h"

#include <functional>
#include <vector>

namespace platform {

class Tween;
class TweenRunner;

class Sequence {
 public:
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;

  Sequence& append(Tween& tween);
  Sequence& join(Tween& tween);
  Sequence& insert(float atSeconds, Tween& tween);
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& insertCallback(float atSeconds, std::function<void()> fn);

  Sequence& setDelay(float seconds);
  // As for tweens: -1 for ever, 0 and 1 once; Yoyo plays odd loops backwards.
  Sequence& setLoops(int count, LoopType type = LoopType::Restart);
  Sequence& onStart(std::function<void()> fn);
  Sequence& onUpdate(std::function<void()> fn);
  Sequence& onComplete(std::function<void()> fn);

  void kill(bool complete = false);

  [[nodiscard]] bool isPlaying() const { return state_ == State::Active; }
  [[nodiscard]] TweenHandle handle() const { return {handleIndex_, generation_}; }
  operator TweenHandle() const { return handle(); }
  // One loop of the timeline, in seconds (the end of its last item).
  [[nodiscard]] float duration() const { return duration_; }
  [[nodiscard]] float delay() const { return delay_; }
  [[nodiscard]] int loops() const { return loops_; }
  [[nodiscard]] NodeId owner() const { return owner_; }

 private:
  friend class TweenRunner;

  enum class State : uint8_t { Active, Completed, Killed };
  struct Item {
    float start = 0;
    float end = 0;
    TweenHandle tween;            // null for a callback
    std::function<void()> callback;
  };
  struct Event {
    float time;
    uint32_t item;
  };

  Sequence(TweenRunner& runner, NodeId owner, uint32_t handleIndex, uint32_t generation);

  bool place(float start, Tween& tween);
  [[nodiscard]] bool accepting() const { return !started_ && state_ == State::Active; }
  [[nodiscard]] int loopsPlayed() const { return loops_ < 0 ? 1 : (loops_ < 1 ? 1 : loops_); }

  bool advance(float dt);  // true when the last loop has just ended
  void finish();
  void begin();
  bool play(double dt);
  void playSegment(int loop, double from, double to, bool inclusiveStart);
  void rewind();
  Tween* tweenOf(const Item& item) const;

  TweenRunner* runner_;
  NodeId owner_;
  uint32_t handleIndex_;
  uint32_t generation_;
  State state_ = State::Active;
  LoopType loopType_ = LoopType::Restart;
  bool started_ = false;
  bool atLoopStart_ = true;  // the next segment includes its start time
  int loops_ = 1;
  int loop_ = 0;
  float delay_ = 0;
  double delayLeft_ = 0;
  float duration_ = 0;
  float lastStart_ = 0;  // where the item added last begins (for join)
  double pos_ = 0;
  std::vector<Item> items_;  // sorted by start when the sequence starts
  std::vector<Event> events_;  // scratch for one segment
  std::function<void()> onStart_;
  std::function<void()> onUpdate_;
  std::function<void()> onComplete_;
};

}  // namespace platform

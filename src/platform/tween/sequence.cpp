#include "platform/tween/sequence.h"

#include "platform/tween/tween.h"
#include "platform/tween/tween_extras.h"
#include "platform/tween/tween_runner.h"

#include <algorithm>
#include <cmath>

namespace platform {

Sequence::Sequence(TweenRunner& runner, NodeId owner, uint32_t handleIndex, uint32_t generation)
    : runner_(&runner), owner_(owner), handleIndex_(handleIndex), generation_(generation) {}

// --- building -------------------------------------------------------------------------

bool Sequence::place(float start, Tween& tween) {
  // A tween that has run on its own already has a start value and a clock of its own.
  if (tween.runner_ != runner_ || tween.started_ || tween.inSequence() || tween.handleIndex_ == Tween::kReleased)
    return false;
  if (state_ == State::Killed) {
    runner_->killTween(tween);  // meant to die with this sequence (an owner already gone)
    return false;
  }
  if (!accepting()) return false;
  tween.sequence_ = handleIndex_;
  const float end = start + tween.span();
  items_.push_back({start, end, tween.handle(), {}});
  duration_ = std::max(duration_, end);
  return true;
}

Sequence& Sequence::append(Tween& tween) {
  const float start = duration_;
  if (place(start, tween)) lastStart_ = start;
  return *this;
}

Sequence& Sequence::join(Tween& tween) {
  place(lastStart_, tween);
  return *this;
}

Sequence& Sequence::insert(float atSeconds, Tween& tween) {
  place(std::max(0.0f, atSeconds), tween);
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  if (!accepting()) return *this;
  lastStart_ = duration_;
  duration_ += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  if (!accepting()) return *this;
  lastStart_ = duration_;
  items_.push_back({duration_, duration_, {}, std::move(fn)});
  return *this;
}

Sequence& Sequence::insertCallback(float atSeconds, std::function<void()> fn) {
  if (!accepting()) return *this;
  atSeconds = std::max(0.0f, atSeconds);
  items_.push_back({atSeconds, atSeconds, {}, std::move(fn)});
  duration_ = std::max(duration_, atSeconds);
  return *this;
}

Sequence& Sequence::setDelay(float seconds) {
  if (started_) return *this;
  delay_ = std::max(0.0f, seconds);
  delayLeft_ = delay_;
  return *this;
}

Sequence& Sequence::setLoops(int count, LoopType type) {
  loops_ = count < 0 ? -1 : count;
  loopType_ = type;
  return *this;
}

Sequence& Sequence::onStart(std::function<void()> fn) {
  onStart_ = std::move(fn);
  return *this;
}

Sequence& Sequence::onUpdate(std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  return *this;
}

Sequence& Sequence::onComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}

void Sequence::kill(bool complete) { runner_->kill(handle(), complete); }

// --- playback ---------------------------------------------------------------------------

Tween* Sequence::tweenOf(const Item& item) const {
  Tween* t = runner_->tweenAt(item.tween);
  if (!t || t->state_ == Tween::State::Killed) return nullptr;
  if (!t->owner_.isNull() && !runner_->alive(t->owner_)) {
    runner_->killTween(*t);  // its target is gone: it drops out, the rest plays on
    return nullptr;
  }
  return t;
}

void Sequence::begin() {
  started_ = true;
  // Rendering in start order lets a later item on the same value take over from an
  // earlier one that ends where it begins.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
  invokeStored(onStart_);
}

bool Sequence::advance(float dt) {
  double step = dt;
  if (!started_) {
    if (delayLeft_ > step + kEndSlack) {
      delayLeft_ -= step;
      return false;
    }
    step = std::max(0.0, step - delayLeft_);
    delayLeft_ = 0;
    begin();
    if (state_ != State::Active) return false;
  }
  return play(step);
}

bool Sequence::play(double dt) {
  const int total = loops_ < 0 ? -1 : loopsPlayed();
  bool done = false;
  if (duration_ <= 0) {
    // Only instants (callbacks, zero-length tweens): each loop passes at once.
    playSegment(0, 0, 0, true);
    done = total >= 0;
  } else {
    double left = dt;
    int wraps = 0;
    while (state_ == State::Active) {
      const double end = pos_ + left;
      if (end + kEndSlack < duration_) {
        playSegment(loop_, pos_, end, atLoopStart_);
        pos_ = end;
        atLoopStart_ = false;
        break;
      }
      playSegment(loop_, pos_, duration_, atLoopStart_);
      left = std::max(0.0, end - duration_);
      if (total >= 0 && loop_ + 1 >= total) {
        pos_ = duration_;
        atLoopStart_ = false;
        done = true;
        break;
      }
      loop_ = total < 0 ? (loop_ + 1) & 1 : loop_ + 1;  // endless: only the parity matters
      pos_ = 0;
      // A yoyo turns at the end it just reached, which has already played.
      atLoopStart_ = loopType_ == LoopType::Restart;
      if (loopType_ == LoopType::Restart) rewind();
      // An endless, very short sequence and a long frame: skip whole loops.
      if (++wraps > 64 && total < 0) left = std::fmod(left, static_cast<double>(duration_));
    }
  }
  if (state_ != State::Active) return false;
  invokeStored(onUpdate_);
  return done && state_ == State::Active;
}

void Sequence::rewind() {
  // Latest first, so the earliest item on a shared value sets what it starts from.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->tween.isNull()) continue;
    if (Tween* t = tweenOf(*it); t && t->started_) t->renderAt(0);
  }
}

// Plays the part [from, to] of one loop (positions in the loop, from <= to). Forward loops
// map positions to timeline times as they are; backward (yoyo) loops map p to
// duration - p. Tweens overlapping the part are set to its far end; callbacks and tween
// ends inside it are queued in time order.
void Sequence::playSegment(int loop, double from, double to, bool inclusiveStart) {
  const bool backwards = loopType_ == LoopType::Yoyo && (loop & 1) != 0;
  events_.clear();
  if (!backwards) {
    const double reach = to + kEndSlack;
    for (uint32_t i = 0; i < items_.size(); ++i) {
      const Item& item = items_[i];
      const bool endsInside = (inclusiveStart ? item.end >= from : item.end > from + kEndSlack) && item.end <= reach;
      if (item.tween.isNull()) {
        if (endsInside) events_.push_back({item.start, i});
        continue;
      }
      if (item.start > reach || item.end < from) continue;
      Tween* t = tweenOf(item);
      if (!t) continue;
      t->renderAt(to - item.start);
      if (state_ != State::Active) return;  // an update callback killed the sequence
      if (endsInside) events_.push_back({item.end, i});
    }
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
  } else {
    const double high = duration_ - from;
    const double low = duration_ - to;
    const double reach = low - kEndSlack;
    for (uint32_t n = static_cast<uint32_t>(items_.size()); n-- > 0;) {
      const Item& item = items_[n];
      if (item.tween.isNull()) {
        if ((inclusiveStart ? item.start <= high : item.start < high - kEndSlack) && item.start >= reach)
          events_.push_back({item.start, n});
        continue;
      }
      if (item.start > high || item.end < reach) continue;
      if (Tween* t = tweenOf(item)) {
        t->renderAt(low - item.start);
        if (state_ != State::Active) return;
      }
    }
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.time > b.time; });
  }
  for (const Event& e : events_) {
    const Item& item = items_[e.item];
    if (item.tween.isNull())
      runner_->queue({handle(), TweenRunner::PendingKind::SequenceCallback, e.item});
    else
      runner_->queue({item.tween, TweenRunner::PendingKind::ChildComplete, 0});
  }
}

void Sequence::finish() {
  if (!started_) {
    delayLeft_ = 0;
    begin();
    if (state_ != State::Active) return;
  }
  const int total = loops_ < 0 ? -1 : loopsPlayed();
  if (total < 0 || duration_ <= 0) {
    playSegment(loop_, pos_, duration_, atLoopStart_);
    pos_ = duration_;
    atLoopStart_ = false;
    if (state_ == State::Active) invokeStored(onUpdate_);
    return;
  }
  // More than what is left: play stops on the end of the last loop.
  play(static_cast<double>(total - loop_ + 1) * duration_);
}

}  // namespace platform

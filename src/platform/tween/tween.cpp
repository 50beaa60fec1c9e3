/*
 * Steps and draws a single tween. begin() runs once, when the delay is over: it fixes the start
 * and end values and fires onStart. A standalone tween is then driven by advance(), which
 * accumulates time in pos_ and loop_, while a tween in a sequence is driven by renderAt(), which
 * works out loop and progress from an absolute time. Both go through renderLoop(), which handles
 * Yoyo and easing, and apply(), which writes the value to the node or setter. Callbacks run in the
 * middle of these calls and may kill the tween, so state_ has to be looked at again afterwards.
 */
#include "platform/tween/tween.h"

#include "platform/core/node.h"
#include "platform/tween/tween_extras.h"
#include "platform/tween/tween_runner.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The turn from `from` to `to` of at most half a turn, in (-180, 180].
float shortTurn(float from, float to) {
  // fmod keeps the sign of its first argument, so d lies strictly between -360 and 360 and one
  // correction is enough. From 350 to 10: -340 becomes +20; from 10 to 350: 340 becomes -20.
  // Exactly -180 turns into +180.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f)
    d -= 360.0f;
  else if (d <= -180.0f)
    d += 360.0f;
  return d;
}

// A node without a parent has world == local; reading the local value skips building its
// world matrix, which a moving node would otherwise rebuild on every frame.
Vec3 worldPosition(const Node& n) { return n.parent() ? n.position() : n.localPosition(); }
void setWorldPosition(Node& n, Vec3 p) {
  if (n.parent())
    n.setPosition(p);
  else
    n.setLocalPosition(p);
}

// Not p[axis] = value: a store through a variable index, followed by a load of the whole
// vector, stalls the store forwarding on every frame of every one-axis tween.
Vec3 withAxis(Vec3 p, uint8_t axis, float value) {
  if (axis == 0)
    p.x = value;
  else if (axis == 1)
    p.y = value;
  else
    p.z = value;
  return p;
}

}  // namespace

// Defaulted here, not in the header: unique_ptr<Extras> needs the complete Extras type to destroy
// it, and only tween_extras.h defines that.
Tween::Tween() = default;
Tween::~Tween() = default;
Tween::Tween(Tween&&) noexcept = default;
Tween& Tween::operator=(Tween&&) noexcept = default;

Tween::Extras& Tween::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

// --- configuration ----------------------------------------------------------------------

Tween& Tween::setEase(Ease ease) {
  ease_ = easeFunction(ease);
  return *this;
}

Tween& Tween::setEase(EaseFunction ease) {
  // renderLoop() calls ease_ without a check, so a null curve is replaced by the linear one.
  ease_ = ease ? ease : easing::linear;
  return *this;
}

Tween& Tween::setDelay(float seconds) {
  if (started_ || inSequence()) return *this;  // a sequence has already placed it
  // Negative and NaN delays both fail the comparison and become 0.
  delay_ = seconds > 0 ? seconds : 0;
  // advance() counts delayLeft_ down; delay_ keeps the configured value for span() and renderAt().
  delayLeft_ = delay_;
  return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
  // The loop count is part of the span a sequence used to place this tween, so it is frozen from
  // then on.
  if (inSequence()) return *this;
  loops_ = count < 0 ? -1 : count;
  loopType_ = type;
  return *this;
}

Tween& Tween::setRelative(bool relative) {
  // begin() has already built to_ from this flag, and apply() reads it again at the exact end.
  if (!started_) relative_ = relative;
  return *this;
}

// Every overload travels as four floats in a Color, so one function stores the start value, in the
// same x, y, z, w layout that read() returns.
Tween& Tween::from(float value) { return from(Color{value, 0, 0, 0}); }
Tween& Tween::from(platform::Vec2 value) { return from(Color{value.x, value.y, 0, 0}); }
Tween& Tween::from(platform::Vec3 value) { return from(Color{value.x, value.y, value.z, 0}); }
Tween& Tween::from(platform::Color value) {
  if (started_) return *this;
  hasFrom_ = true;
  from_ = Vec4(value.r, value.g, value.b, value.a);
  return *this;
}

Tween& Tween::onStart(std::function<void()> fn) {
  extras().onStart = std::move(fn);
  return *this;
}

Tween& Tween::onUpdate(std::function<void()> fn) {
  // fireUpdate() dereferences extras_ on the strength of this flag alone, so it may only be true
  // once the extras exist.
  hasUpdate_ = static_cast<bool>(fn);
  extras().onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
  extras().onComplete = std::move(fn);
  return *this;
}

void Tween::kill(bool complete) {
  if (runner_) runner_->kill(handle(), complete);
}

// With a delay of 0.5, a duration of 2 and 3 loops this gives 6.5.
float Tween::span() const { return delay_ + duration_ * static_cast<float>(loopsPlayed()); }

// --- playback -----------------------------------------------------------------------------

Vec4 Tween::read() const {
  // Scalar kinds, one-axis ones included, use x only and leave the rest 0; apply() takes them from
  // x again. Without a getter the start value is zero.
  switch (kind_) {
    case Kind::Position:
    case Kind::Path:
      return Vec4(worldPosition(*node_), 0);
    case Kind::LocalPosition:
    case Kind::LocalPath:
      return Vec4(node_->localPosition(), 0);
    case Kind::PositionAxis:
      return Vec4(worldPosition(*node_)[axis_], 0, 0, 0);
    case Kind::LocalPositionAxis:
      return Vec4(node_->localPosition()[axis_], 0, 0, 0);
    case Kind::Euler:
      return Vec4(node_->euler(), 0);
    case Kind::LocalEuler:
      return Vec4(node_->localEuler(), 0);
    case Kind::LocalScale:
      return Vec4(node_->localScale(), 0);
    case Kind::LocalScaleAxis:
      return Vec4(node_->localScale()[axis_], 0, 0, 0);
    case Kind::Float:
      if (auto* a = std::get_if<TweenAccess<float>>(&extras_->access); a && a->get) return Vec4(a->get(), 0, 0, 0);
      break;
    case Kind::Vec2:
      if (auto* a = std::get_if<TweenAccess<platform::Vec2>>(&extras_->access); a && a->get)
        return Vec4(a->get(), 0, 0);
      break;
    case Kind::Vec3:
      if (auto* a = std::get_if<TweenAccess<platform::Vec3>>(&extras_->access); a && a->get)
        return Vec4(a->get(), 0);
      break;
    case Kind::Color:
      if (auto* a = std::get_if<TweenAccess<platform::Color>>(&extras_->access); a && a->get) {
        const platform::Color c = a->get();
        return Vec4(c.r, c.g, c.b, c.a);
      }
      break;
  }
  return Vec4(0.0f);
}

void Tween::begin() {
  // Set before any callback can run, so that setDelay, setRelative and from called in onStart are
  // ignored.
  started_ = true;
  if (!hasFrom_) from_ = read();
  switch (kind_) {
    case Kind::Euler:
    case Kind::LocalEuler:
      if (relative_) {
        to_ = from_ + target_;
      } else if (rotateMode_ == RotateMode::ShortWay) {
        // The end is stored as start plus turn, so it may leave the usual range: 350 to 10 gives
        // 370, and plain interpolation then passes through 360.
        to_ = Vec4(from_.x + shortTurn(from_.x, target_.x), from_.y + shortTurn(from_.y, target_.y),
                   from_.z + shortTurn(from_.z, target_.z), 0);
      } else {
        to_ = target_;
      }
      break;
    case Kind::Path:
    case Kind::LocalPath: {
      Extras& x = extras();
      std::vector<platform::Vec3> points;
      points.reserve(x.pathPoints.size() + 1);
      // The path runs from wherever the node is when the tween starts; a first point at
      // that same place is merged into it by the path.
      points.push_back(platform::Vec3(from_));
      for (const platform::Vec3& p : x.pathPoints) points.push_back(relative_ ? platform::Vec3(from_) + p : p);
      x.path = CatmullRomPath(std::move(points), x.pathResolution);
      to_ = Vec4(x.path.at(1), 0);
      break;
    }
    default:
      to_ = relative_ ? from_ + target_ : target_;
      break;
  }
  // Last, because onStart may kill the tween and callers test for that once begin() returns.
  fireStart();
}

void Tween::apply(float e, bool exactEnd) {
  Vec4 v;
  // The two ends are copied, not computed, so rounding cannot leave the value slightly off. Curves
  // that overshoot give e outside 0 to 1 and go past the ends through the formula below.
  if (e == 1.0f)
    v = to_;
  else if (e == 0.0f)
    v = from_;
  else
    v = from_ + (to_ - from_) * e;
  switch (kind_) {
    case Kind::Position:
      setWorldPosition(*node_, platform::Vec3(v));
      break;
    case Kind::LocalPosition:
      node_->setLocalPosition(platform::Vec3(v));
      break;
    case Kind::PositionAxis:
      // The other two axes are read afresh each time, so tweens on different axes of one node can
      // run together.
      setWorldPosition(*node_, withAxis(worldPosition(*node_), axis_, v.x));
      break;
    case Kind::LocalPositionAxis:
      node_->setLocalPosition(withAxis(node_->localPosition(), axis_, v.x));
      break;
    case Kind::Euler:
      node_->setEuler(platform::Vec3(v));
      break;
    case Kind::LocalEuler:
      // The short way ends on the angles asked for (10, not 370): the same turn, and what
      // the caller will compare against.
      if (exactEnd && rotateMode_ == RotateMode::ShortWay && !relative_) v = target_;
      node_->setLocalEuler(platform::Vec3(v));
      break;
    case Kind::LocalScale:
      node_->setLocalScale(platform::Vec3(v));
      break;
    case Kind::LocalScaleAxis:
      node_->setLocalScale(withAxis(node_->localScale(), axis_, v.x));
      break;
    case Kind::Path:
      setWorldPosition(*node_, extras_->path.at(e));
      break;
    case Kind::LocalPath:
      node_->setLocalPosition(extras_->path.at(e));
      break;
    case Kind::Float:
      if (auto* a = std::get_if<TweenAccess<float>>(&extras_->access)) a->set(v.x);
      break;
    case Kind::Vec2:
      if (auto* a = std::get_if<TweenAccess<platform::Vec2>>(&extras_->access)) a->set(platform::Vec2(v));
      break;
    case Kind::Vec3:
      if (auto* a = std::get_if<TweenAccess<platform::Vec3>>(&extras_->access)) a->set(platform::Vec3(v));
      break;
    case Kind::Color:
      if (auto* a = std::get_if<TweenAccess<platform::Color>>(&extras_->access))
        a->set(platform::Color{v.x, v.y, v.z, v.w});
      break;
  }
}

void Tween::renderLoop(int loop, float progress, bool last) {
  const bool backwards = loopType_ == LoopType::Yoyo && (loop & 1) != 0;
  // Time is mirrored before easing, so a backward loop retraces the forward curve exactly. A Yoyo
  // tween of two loops therefore finishes on p = 0, its start value.
  const float p = backwards ? 1.0f - progress : progress;
  apply(ease_(p), last && p == 1.0f);
  fireUpdate();
}

bool Tween::advance(float dt) {
  double step = dt;
  if (!started_) {
    if (delayLeft_ > step + kEndSlack) {
      delayLeft_ -= step;
      return false;
    }
    // With 0.01 s of delay left and a step of 0.016 s, the tween starts 0.006 s in. The clamp
    // covers a delay that ended within the slack, where the difference is slightly negative.
    step = std::max(0.0, step - delayLeft_);  // the rest of the frame already belongs to the tween
    delayLeft_ = 0;
    begin();
    if (state_ != State::Active) return false;  // its onStart killed it
  }

  const int total = loops_ < 0 ? -1 : loopsPlayed();
  if (duration_ <= 0) {
    // Nothing to interpolate: every loop ends at once (an endless one stays on its end).
    if (total < 0) {
      renderLoop(0, 1.0f, false);
      return false;
    }
    loop_ = total - 1;
    renderLoop(loop_, 1.0f, true);
    return true;
  }

  pos_ += step;
  if (pos_ + kEndSlack >= duration_) {
    // One long step can span several loops: with a duration of 1 and pos_ at 2.5, two loops are
    // done and 0.5 is carried over.
    const double wraps = std::floor((pos_ + kEndSlack) / duration_);
    if (total >= 0 && static_cast<double>(loop_) + wraps >= total) {
      loop_ = total - 1;
      pos_ = duration_;
      renderLoop(loop_, 1.0f, true);
      return true;
    }
    // Carry the remainder into the next loop; an endless tween only needs the parity.
    pos_ = std::max(0.0, pos_ - wraps * duration_);
    const auto add = static_cast<int64_t>(wraps);
    // Keeping only 0 or 1 stops the counter of an endless tween from overflowing and still tells
    // Yoyo its direction.
    loop_ = total < 0 ? static_cast<int>((loop_ + add) & 1) : loop_ + static_cast<int>(add);
  }
  renderLoop(loop_, static_cast<float>(pos_ / duration_), false);
  return false;
}

void Tween::renderAt(double time) {
  // Neither pos_ nor loop_ is used here, so a sequence may ask for times in any order, also
  // backwards.
  double t = time - delay_;
  if (t < 0) {
    if (!started_) return;  // not reached yet: leave the value alone
    // Moved back into its delay after having started, the tween shows its start value.
    t = 0;
  }
  if (!started_) {
    begin();
    if (state_ == State::Killed) return;
  }
  const int total = loopsPlayed();
  // Tested before the division: three loops of 0.5 s at t = 1.5 would otherwise give loop 3, one
  // past the last.
  if (duration_ <= 0 || t + kEndSlack >= static_cast<double>(duration_) * total) {
    renderLoop(total - 1, 1.0f, true);
    return;
  }
  const auto loop = static_cast<int>(std::floor(t / duration_));
  const double within = std::max(0.0, t - static_cast<double>(loop) * duration_);
  renderLoop(loop, static_cast<float>(within / duration_), false);
}

void Tween::finish() {
  // Killed with completion while still waiting, the tween must start first, or from_ and to_ would
  // not be set.
  if (!started_) {
    delayLeft_ = 0;
    begin();
  }
  const int total = loops_ < 0 ? -1 : loopsPlayed();
  // An endless tween stays in its current loop, whose parity decides which end it jumps to.
  loop_ = total < 0 ? loop_ : total - 1;
  pos_ = duration_;
  renderLoop(loop_, 1.0f, true);
}

void Tween::fireStart() {
  if (extras_) invokeStored(extras_->onStart);
}

void Tween::fireUpdate() {
  if (hasUpdate_) invokeStored(extras_->onUpdate);
}

}  // namespace platform

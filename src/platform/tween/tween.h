// One tween: a value animated from where it is when the tween starts to a target, over a
// duration, through an easing curve; with an optional delay, loops and callbacks.
//
// Tweens are made by the TweenRunner (runner.moveTo(node, target, seconds) and friends),
// which returns a Tween& to configure them fluently:
//   runner.moveTo(node, {0, 2, 0}, 0.5f).setEase(Ease::OutBack).setDelay(0.2f)
//         .setLoops(3, LoopType::Yoyo).onComplete([&] { ... });
// A tween starts by itself on the runner's next advance (after its delay, if any), and
// reads its start value then, not when it is made. Configure it before that advance;
// setEase, setLoops and the callbacks may also be changed later.
//
// Lifetime: the Tween& stays valid until the end of the runner's next advance (or clear);
// keep its TweenHandle (implicitly converted: `TweenHandle h = runner.moveTo(...)`) to
// reach it later. A tween not in a sequence lives until it completes its last loop, is
// killed, or its owner node is destroyed; in the last two cases it calls nothing back.
#pragma once

#include "platform/core/math.h"
#include "platform/core/node_id.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween_handle.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class Node;
class Sequence;
class TweenRunner;

class Tween {
 public:
  ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& setEase(Ease ease);
  Tween& setEase(EaseFunction ease);
  // Seconds of game time before the tween starts (and reads its start value).
  Tween& setDelay(float seconds);
  // count: how many times it plays (-1 for ever, 0 and 1 both mean once). The delay is
  // waited once, before the first loop.
  Tween& setLoops(int count, LoopType type = LoopType::Restart);
  // The target is an offset from the start value (for paths: every point is).
  Tween& setRelative(bool relative = true);
  // Starts from this value instead of the current one. Use the overload of the value's
  // type (float for one-axis moves, floats and fades; Vec3 for moves, rotations, scales).
  Tween& from(float value);
  Tween& from(Vec2 value);
  Tween& from(Vec3 value);
  Tween& from(Color value);

  // Called once when the tween starts, after its delay.
  Tween& onStart(std::function<void()> fn);
  // Called on every advance that changed the value, right after the change.
  Tween& onUpdate(std::function<void()> fn);
  // Called once after the last loop, after every tween of that frame has advanced; also
  // after kill(handle, true). Never after a silent kill or the owner's destruction.
  Tween& onComplete(std::function<void()> fn);

  // Same as runner.kill(handle(), complete).
  void kill(bool complete = false);

  [[nodiscard]] bool isPlaying() const { return state_ == State::Active; }
  [[nodiscard]] TweenHandle handle() const { return {handleIndex_, generation_}; }
  operator TweenHandle() const { return handle(); }
  [[nodiscard]] float duration() const { return duration_; }
  [[nodiscard]] float delay() const { return delay_; }
  [[nodiscard]] int loops() const { return loops_; }
  [[nodiscard]] LoopType loopType() const { return loopType_; }
  // Delay plus every loop; a sequence counts an endless tween as one loop.
  [[nodiscard]] float span() const;
  [[nodiscard]] bool inSequence() const { return sequence_ != kNoSequence; }
  [[nodiscard]] NodeId owner() const { return owner_; }

 private:
  friend class TweenRunner;
  friend class Sequence;

  enum class Kind : uint8_t {
    Position, LocalPosition, PositionAxis, LocalPositionAxis,
    Euler, LocalEuler, LocalScale, LocalScaleAxis,
    Path, LocalPath,
    Float, Vec2, Vec3, Color,
  };
  enum class State : uint8_t { Active, Completed, Killed };
  struct Extras;
  static constexpr uint32_t kNoSequence = UINT32_MAX;
  static constexpr uint32_t kReleased = UINT32_MAX;

  Tween();
  Tween(Tween&&) noexcept;
  Tween& operator=(Tween&&) noexcept;

  Extras& extras();
  // Standalone stepping; true when the last loop has just ended.
  bool advance(float dt);
  // Sequence stepping: the state at `time` seconds after the tween's place in the
  // sequence (its delay included), clamped to its span.
  void renderAt(double time);
  // Jumps to the end of the last loop (or of the current one, when endless).
  void finish();

  void begin();
  [[nodiscard]] Vec4 read() const;
  void renderLoop(int loop, float progress, bool last);
  void apply(float eased, bool exactEnd);
  void fireStart();
  void fireUpdate();
  [[nodiscard]] int loopsPlayed() const { return loops_ < 0 ? 1 : (loops_ < 1 ? 1 : loops_); }

  // Hot data first: the runner walks these every frame.
  Node* node_ = nullptr;  // valid while the owner is alive (node tweens own their node)
  EaseFunction ease_ = nullptr;
  Vec4 from_{0.0f};
  Vec4 to_{0.0f};
  float duration_ = 0;
  double pos_ = 0;       // seconds into the current loop (double: endless tweens run long)
  double delayLeft_ = 0;
  int loop_ = 0;         // loops completed (parity only, for endless tweens)
  NodeId owner_;
  Kind kind_ = Kind::Float;
  State state_ = State::Active;
  LoopType loopType_ = LoopType::Restart;
  RotateMode rotateMode_ = RotateMode::ShortWay;
  uint8_t axis_ = 0;
  bool started_ = false;
  bool relative_ = false;
  bool hasFrom_ = false;
  bool hasUpdate_ = false;  // saves a look into the extras on every frame

  // Cold data.
  float delay_ = 0;
  int loops_ = 1;
  Vec4 target_{0.0f};
  uint32_t handleIndex_ = kReleased;
  uint32_t generation_ = 0;
  uint32_t sequence_ = kNoSequence;  // handle index of the sequence that drives it
  TweenRunner* runner_ = nullptr;
  std::unique_ptr<Extras> extras_;  // callbacks, getter/setter, path: only when used
};

}  // namespace platform

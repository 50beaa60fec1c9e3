// Internal to the tween library: the parts of a tween that most tweens do not need, kept
// out of the Tween itself so that the runner's frame walk stays over small records.
#pragma once

#include "platform/core/clock.h"
#include "platform/tween/catmull_rom_path.h"
#include "platform/tween/tween.h"

#include <functional>
#include <variant>
#include <vector>

namespace platform {

// Frame times are floats and 100 frames of 0.01 s add up to a hair under 1 s: a tween or
// sequence closer than this to an end is at that end, in the same frame as a routine that
// waits as long (the clock's own tolerance).
inline constexpr double kEndSlack = Clock::kTolerance;

template <typename T>
struct TweenAccess {
  std::function<T()> get;
  std::function<void(T)> set;
};

struct Tween::Extras {
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::variant<std::monostate, TweenAccess<float>, TweenAccess<platform::Vec2>,
               TweenAccess<platform::Vec3>, TweenAccess<platform::Color>>
      access;
  std::vector<platform::Vec3> pathPoints;  // as given; the path is built when the tween starts
  int pathResolution = 10;
  CatmullRomPath path;
};

// Calls a stored callback so that the callback may replace or clear itself (or kill its
// tween) while it runs: it is moved out for the call and put back unless replaced.
inline void invokeStored(std::function<void()>& slot) {
  if (!slot) return;
  std::function<void()> fn = std::move(slot);
  fn();
  if (!slot) slot = std::move(fn);
}

}  // namespace platform

// A small value handle to a tween or a sequence: an index into the runner's handle table
// plus the generation of that entry. Keep it as long as you like; once the tween has
// completed or been killed the runner answers "not playing" for it and ignores kills,
// even after its entry has been reused by a later tween.
#pragma once

#include <cstdint>

namespace platform {

struct TweenHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a tween

  [[nodiscard]] bool isNull() const { return generation == 0; }
  friend bool operator==(TweenHandle, TweenHandle) = default;
};

enum class LoopType : uint8_t {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // odd loops run back from the end value to the start value
};

enum class RotateMode : uint8_t {
  ShortWay,  // each Euler angle turns by at most 180 degrees (350 -> 10 turns +20)
  FullTurn,  // the Euler values are interpolated as numbers (0 -> 720 spins twice)
};

}  // namespace platform

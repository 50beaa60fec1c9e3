// The parts of a screen that something covers: a phone's notch or camera cut-out, its home
// bar, rounded corners. Window pixels from each edge; the interface keeps out of them while
// backgrounds still run under them. A desktop window has none.
#pragma once

namespace platform {

struct ScreenInsets {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;

  [[nodiscard]] bool none() const { return top <= 0 && right <= 0 && bottom <= 0 && left <= 0; }
  friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

}  // namespace platform

// Taps from the window (or a test, or the autoplayer) into button presses. Taps are queued
// at any time and delivered in frame phase 1 by dispatch(), so a tap always lands between
// two frames, the same in the window and headless.
#pragma once

#include "platform/core/math.h"
#include "platform/ui/canvas.h"

#include <vector>

namespace platform {

class World;

class UiInput {
 public:
  explicit UiInput(World& world) : world_(world) {}
  UiInput(const UiInput&) = delete;
  UiInput& operator=(const UiInput&) = delete;

  // A tap at a window position in pixels (origin top left), delivered in the next frame.
  void queueTap(Vec2 screenPixels) { taps_.push_back({screenPixels, false}); }
  // A tap at a canvas point (reference pixels, origin centre, y up).
  void queueCanvasTap(Vec2 canvasPoint) { taps_.push_back({canvasPoint, true}); }
  [[nodiscard]] int pendingTaps() const { return static_cast<int>(taps_.size()); }

  // Frame phase 1: lays out every canvas for this screen size (when anything that the
  // layout reads changed, see LayoutGate), then each queued tap, in
  // order, presses the topmost interactable button under it (see hit_test.h). A tap that
  // a button absorbs without accepting it (not interactable) goes to its refusal handlers.
  void dispatch(Vec2 screenSize);
  // Taps delivered so far and how many of them pressed a button.
  [[nodiscard]] int tapsDelivered() const { return delivered_; }
  [[nodiscard]] int tapsThatPressed() const { return pressed_; }

 private:
  struct Tap {
    Vec2 point;
    bool canvasSpace;
  };
  World& world_;
  LayoutGate layout_;
  std::vector<Tap> taps_;
  int delivered_ = 0;
  int pressed_ = 0;
};

}  // namespace platform

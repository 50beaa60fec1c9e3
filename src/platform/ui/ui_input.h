// Taps from the window (or a test, or the autoplayer) into button presses. Taps are queued
// at any time and delivered in frame phase 1 by dispatch(), so a tap always lands between
// two frames, the same in the window and headless.
//
// A window also reports its pointer: a press going down and coming up, and the mouse moving
// with no button down. A press is a tap the moment it goes down, except on a holdable button
// (UiButton::setHoldable): there it becomes a tap when it comes up, unless it stayed down for
// holdSeconds of game time; then it is a hold, which presses nothing, and the button is
// `explained()` until the press comes up. A mouse resting holdSeconds on a holdable button
// explains it too, until it moves off.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/canvas.h"

#include <optional>
#include <vector>

namespace platform {

class UiButton;
class World;

class UiInput {
 public:
  explicit UiInput(World& world) : world_(world) {}
  UiInput(const UiInput&) = delete;
  UiInput& operator=(const UiInput&) = delete;

  // A tap at a window position in pixels (origin top left), delivered in the next frame.
  void queueTap(Vec2 screenPixels) { events_.push_back({Kind::Tap, screenPixels, false}); }
  // A tap at a canvas point (reference pixels, origin centre, y up).
  void queueCanvasTap(Vec2 canvasPoint) { events_.push_back({Kind::Tap, canvasPoint, true}); }
  [[nodiscard]] int pendingTaps() const;

  // The window's pointer, in window pixels (or canvas points, for tests).
  void queuePress(Vec2 point, bool canvasSpace = false) { events_.push_back({Kind::Down, point, canvasSpace}); }
  void queueRelease() { events_.push_back({Kind::Up, {0, 0}, false}); }
  void queueHover(Vec2 point, bool canvasSpace = false) { events_.push_back({Kind::Hover, point, canvasSpace}); }
  void queuePointerLeft() { events_.push_back({Kind::Left, {0, 0}, false}); }

  // Frame phase 1: lays out every canvas for this screen size (when anything that the
  // layout reads changed, see LayoutGate), then each queued tap, in
  // order, presses the topmost interactable button under it (see hit_test.h). A tap that
  // a button absorbs without accepting it (not interactable) goes to its refusal handlers.
  void dispatch(Vec2 screenSize);
  // Taps delivered so far and how many of them pressed a button.
  [[nodiscard]] int tapsDelivered() const { return delivered_; }
  [[nodiscard]] int tapsThatPressed() const { return pressed_; }

  // The holdable button held down or rested on long enough, while that lasts; else null.
  [[nodiscard]] UiButton* explained() const;
  float holdSeconds = 0.45f;

 private:
  enum class Kind { Tap, Down, Up, Hover, Left };
  struct Event {
    Kind kind;
    Vec2 point;
    bool canvasSpace;
  };
  // A press on a holdable button, or the mouse resting on one.
  struct Dwell {
    Ref<UiButton> button;
    Vec2 point{0, 0};
    bool canvasSpace = false;
    double since = 0;
    bool long_ = false;  // held (or rested) for holdSeconds
  };
  void deliverTap(Vec2 point, bool canvasSpace, Vec2 screenSize);
  UiButton* holdableAt(Vec2 point, bool canvasSpace, Vec2 screenSize);
  void followHover(Vec2 screenSize, double now);

  World& world_;
  LayoutGate layout_;
  std::vector<Event> events_;
  std::optional<Dwell> press_;
  std::optional<Dwell> hover_;
  bool pointerDown_ = false;
  int delivered_ = 0;
  int pressed_ = 0;
};

}  // namespace platform

/*
 * Turns queued pointer events into button presses once per frame. dispatch lays out first, so hit
 * tests read current rects, then handles the events in order, updates the resting pointer and
 * finally marks presses and rests that have lasted long enough. press_ and hover_ carry that state
 * from frame to frame, and explained reads it.
 */
#include "platform/ui/ui_input.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/ui_button.h"

#include <algorithm>

namespace platform {

int UiInput::pendingTaps() const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [](const Event& e) { return e.kind == Kind::Tap; }));
}

void UiInput::deliverTap(Vec2 point, bool canvasSpace, Vec2 screenSize) {
  ++delivered_;
  const UiHit hit = canvasSpace ? raycastUi(world_, point) : raycastUiScreen(world_, point, screenSize);
  if (hit.pressesButton()) {
    if (hit.button->press()) ++pressed_;
  } else if (hit.button) {
    hit.button->refuseTap();
  }
}

UiButton* UiInput::holdableAt(Vec2 point, bool canvasSpace, Vec2 screenSize) {
  const UiHit hit = canvasSpace ? raycastUi(world_, point) : raycastUiScreen(world_, point, screenSize);
  return hit.button && hit.button->holdable() ? hit.button : nullptr;
}

void UiInput::followHover(Vec2 screenSize, double now) {
  if (!hover_ || pointerDown_) return;
  // Cards come and go under a resting pointer, so the button under it is asked every frame.
  UiButton* under = holdableAt(hover_->point, hover_->canvasSpace, screenSize);
  if (under != hover_->button.get()) {
    hover_->button = under ? under->ref<UiButton>() : Ref<UiButton>{};
    hover_->since = now;
    hover_->long_ = false;
  }
}

void UiInput::dispatch(Vec2 screenSize) {
  layout_.layout(world_, screenSize);
  const double now = world_.clock().time();
  // A handler may queue further events; they wait for the next frame.
  std::vector<Event> events;
  events.swap(events_);
  for (const Event& e : events) {
    switch (e.kind) {
      case Kind::Tap: deliverTap(e.point, e.canvasSpace, screenSize); break;
      case Kind::Down:
        pointerDown_ = true;
        // Forgetting the button makes followHover see a new one after the release, so the rest is
        // timed from zero again.
        if (hover_) hover_->button = {};
        if (UiButton* button = holdableAt(e.point, e.canvasSpace, screenSize))
          press_ = Dwell{button->ref<UiButton>(), e.point, e.canvasSpace, now, false};
        else
          deliverTap(e.point, e.canvasSpace, screenSize);
        break;
      case Kind::Up:
        pointerDown_ = false;
        // The tap uses the point where the press went down, and the hit test is run again, so what
        // counts is the button there now.
        if (press_ && !press_->long_) deliverTap(press_->point, press_->canvasSpace, screenSize);
        press_.reset();
        break;
      case Kind::Hover:
        // Moving within one button keeps its rest going (followHover compares the buttons).
        if (!hover_) hover_ = Dwell{{}, e.point, e.canvasSpace, now, false};
        hover_->point = e.point;
        hover_->canvasSpace = e.canvasSpace;
        break;
      case Kind::Left: hover_.reset(); break;
    }
  }
  followHover(screenSize, now);
  // This runs after the events, so a release handled in this same call is still a tap even if the
  // hold time has just passed. With 0.45, a press at 10.0 is not yet long at 10.4 and is at 10.5.
  for (auto* dwell : {&press_, &hover_})
    if (*dwell && (*dwell)->button && now - (*dwell)->since >= holdSeconds) (*dwell)->long_ = true;
}

UiButton* UiInput::explained() const {
  // The press is looked at before the hover, so it wins when both are long.
  for (const auto* dwell : {&press_, &hover_})
    if (*dwell && (*dwell)->long_)
      if (UiButton* button = (*dwell)->button.get(); button && button->node().activeInHierarchy()) return button;
  return nullptr;
}

}  // namespace platform

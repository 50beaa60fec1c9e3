// A tappable element. A tap (UiInput) or press() runs the tap handlers in the order they
// were added, while the button is interactable, its node active and the component enabled.
//
// A non-interactable button still catches taps on its rect: the tap ends there and does not
// reach what lies below (the card pile relies on a covered card being shielded by the
// blocked card on top). Its target graphic is drawn tinted with disabledColor meanwhile.
//
// A tap lands in one frame, so the pressed state is a moment after it: for pressedSeconds
// of game time the target graphic is tinted with pressedColor, then normalColor again.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <functional>
#include <vector>

namespace platform {

class UiImage;

class UiButton : public Component {
 public:
  [[nodiscard]] bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Interactable, active, enabled and not switched off by a CanvasGroup above.
  [[nodiscard]] bool acceptsTaps() const;

  // Returns an id for removeTapHandler.
  int addTapHandler(std::function<void()> handler);
  void removeTapHandler(int id);
  void removeAllTapHandlers();
  [[nodiscard]] int tapHandlerCount() const { return static_cast<int>(handlers_.size()); }

  // What a tap does. Handlers see the list as it was when the tap began, so one may remove
  // handlers (or all of them) without skipping the others of this tap. Returns false when
  // the button does not accept taps.
  bool press();
  [[nodiscard]] int pressCount() const { return pressCount_; }

  // A tap that landed on the button while it did not accept taps (UiInput calls this), so
  // the content can answer it ("not now") instead of staying silent. Refusal handlers run
  // whatever the interactable state; they must not play the button.
  int addRefusedTapHandler(std::function<void()> handler);
  void refuseTap();
  [[nodiscard]] int refusedCount() const { return refusedCount_; }

  // A button that tells what it is when pressed and held (UiInput): a press on it becomes a
  // tap when it is let go, unless it was held long enough to count as a hold, which presses
  // nothing. Other buttons take a press as a tap the moment it goes down.
  [[nodiscard]] bool holdable() const { return holdable_; }
  void setHoldable(bool on) { holdable_ = on; }

  // The image tinted by the interactable state: the one set here, else the image on the
  // button's own node.
  [[nodiscard]] UiImage* targetGraphic() const;
  void setTargetGraphic(UiImage* image);
  [[nodiscard]] Color normalColor() const { return normalColor_; }
  void setNormalColor(Color c) { normalColor_ = c; }
  [[nodiscard]] Color disabledColor() const { return disabledColor_; }
  void setDisabledColor(Color c) { disabledColor_ = c; }
  [[nodiscard]] Color pressedColor() const { return pressedColor_; }
  void setPressedColor(Color c) { pressedColor_ = c; }
  float pressedSeconds = 0.15f;
  // True for pressedSeconds after a press that ran the handlers.
  [[nodiscard]] bool showsPressed() const { return pressedLeft_ > 0; }
  // The multiplier for the target graphic's colour right now.
  [[nodiscard]] Color tint() const;

  void onFrame(float dt) override;

 private:
  struct Handler {
    int id;
    std::function<void()> fn;
  };
  bool interactable_ = true;
  bool holdable_ = false;
  std::vector<Handler> handlers_;
  std::vector<Handler> refusedHandlers_;
  int nextHandlerId_ = 1;
  int pressCount_ = 0;
  int refusedCount_ = 0;
  Ref<UiImage> target_;
  bool hasTarget_ = false;
  Color normalColor_ = kWhite;
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
  Color pressedColor_{0.72f, 0.72f, 0.72f, 1.0f};
  float pressedLeft_ = 0;
};

}  // namespace platform

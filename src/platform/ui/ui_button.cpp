/*
 * Runs a button's tap and refusal handlers and works out the tint of its graphic. A press starts a
 * countdown that onFrame runs down; the frame step is paused once it ends and woken by the next
 * press.
 */
#include "platform/ui/ui_button.h"

#include "platform/core/node.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"

#include <algorithm>

namespace platform {

bool UiButton::acceptsTaps() const { return interactable_ && isActiveAndEnabled() && groupsAllowInteraction(node()); }

int UiButton::addTapHandler(std::function<void()> handler) {
  const int id = nextHandlerId_++;
  handlers_.push_back({id, std::move(handler)});
  return id;
}

void UiButton::removeTapHandler(int id) {
  std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

void UiButton::removeAllTapHandlers() { handlers_.clear(); }

bool UiButton::press() {
  if (!acceptsTaps()) return false;
  ++pressCount_;
  pressedLeft_ = pressedSeconds;
  // Without this the countdown would stay frozen and the pressed tint would not clear.
  pauseFrameStep(false);
  // A handler may add to or remove from handlers_, which would break a loop over the list itself.
  const auto snapshot = handlers_;
  for (const auto& h : snapshot)
    if (h.fn) h.fn();
  return true;
}

int UiButton::addRefusedTapHandler(std::function<void()> handler) {
  const int id = nextHandlerId_++;
  refusedHandlers_.push_back({id, std::move(handler)});
  return id;
}

void UiButton::refuseTap() {
  ++refusedCount_;
  const auto snapshot = refusedHandlers_;
  for (const auto& h : snapshot)
    if (h.fn) h.fn();
}

UiImage* UiButton::targetGraphic() const {
  // Once a target is set it stays the answer; the node's own image is not a fallback if the ref
  // gives null.
  if (hasTarget_) return target_.get();
  return node().get<UiImage>();
}

void UiButton::setTargetGraphic(UiImage* image) {
  hasTarget_ = image != nullptr;
  target_ = image ? image->ref<UiImage>() : Ref<UiImage>();
}

Color UiButton::tint() const {
  if (!interactable_ || !groupsAllowInteraction(node())) return disabledColor_;
  return pressedLeft_ > 0 ? pressedColor_ : normalColor_;
}

void UiButton::onFrame(float dt) {
  // At 0.1 s a frame, 0.15 goes to 0.05 and then to 0, when the step pauses.
  if (pressedLeft_ > 0) pressedLeft_ = std::max(0.0f, pressedLeft_ - dt);
  // Idle until the next press: a screen holds many buttons, and at most one shows pressed.
  if (pressedLeft_ <= 0) pauseFrameStep(true);
}

}  // namespace platform

// Placeholder: the UI layer owns this file.
#pragma once
#include "platform/core/math.h"
namespace platform {
class World;
class UiInput {
 public:
  explicit UiInput(World& world) : world_(world) {}
  // A tap at a window position in pixels (origin top left), delivered in the next frame.
  void queueTap(Vec2 screenPixels) {}
  // Frame phase 1: each queued tap presses the topmost interactable button under it.
  void dispatch(Vec2 screenSize) {}
 private:
  World& world_;
};
}  // namespace platform

// Placeholder: the UI layer owns this file.
#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
namespace platform {
// Marks the root of a screen-space canvas. Everything below it is laid out in reference
// pixels (1080 x 1920, origin at the canvas centre, y up) and drawn on top of the world.
class Canvas : public Component {
 public:
  Vec2 referenceSize{1080, 1920};
};
}  // namespace platform

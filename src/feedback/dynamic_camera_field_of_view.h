// Sets the battle camera's field of view once, when the scene starts, from the screen size
// against a design resolution, and makes the camera a perspective one.
//
// The added angle is 15 × clamp01((w / baseWidth + h / baseHeight) × 0.5 + 2); the + 2 puts
// the sum past 1 for every real screen, so the angle is always 15 and, with the default
// base, the field of view 70 degrees, the one the battle layout is framed for.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Camera;
}

namespace game {

class DynamicCameraFieldOfView : public platform::Component {
 public:
  platform::Ref<platform::Camera> cam;  // the camera on this node, found at the start step
  float baseWidth = 1920.0f;
  float baseHeight = 1080.0f;
  float baseFOV = 55.0f;  // degrees

  void onStart() override;
  // The angle in degrees added to baseFOV for a screen of that many pixels.
  float CalculateFOV(float width, float height);
};

}  // namespace game

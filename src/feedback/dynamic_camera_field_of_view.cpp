/*
 * Widens the camera's field of view once at start by an angle computed from the screen size.
 */
#include "feedback/dynamic_camera_field_of_view.h"

#include "platform/core/node.h"
#include "platform/draw/camera.h"
#include "platform/engine/engine.h"

#include <algorithm>

namespace game {

void DynamicCameraFieldOfView::onStart() {
  cam = node().getRef<platform::Camera>();
  platform::Camera* camera = cam.get();
  if (!camera) return;  // nothing to set on a node without a camera
  const platform::Vec2 screen = engine().screenSize();
  camera->fieldOfView = baseFOV + CalculateFOV(screen.x, screen.y);
  camera->orthographic = false;
}

float DynamicCameraFieldOfView::CalculateFOV(float width, float height) {
  // At 1920 by 1080 with the default bases: (1 + 1) × 0.5 + 2 = 3, clamped to 1, which adds 15
  // degrees.
  const float t = std::clamp((width / baseWidth + height / baseHeight) * 0.5f + 2.0f, 0.0f, 1.0f);
  return 15.0f * t;
}

}  // namespace game

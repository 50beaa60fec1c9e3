/*
 * Shakes a camera node by giving it a fresh random offset from its rest position each frame until
 * a countdown runs out. Offsets start from the stored rest position, not the current one, so they
 * never add up to a drift.
 */
#include "feedback/camera_shake.h"

#include "platform/core/node.h"
#include "platform/engine/engine.h"

namespace game {

void CameraShake::onStart() {
  instance = selfRef(this);
  if (platform::Node* cam = cameraNode()) originalPosition = cam->localPosition();
}

void CameraShake::onDestroy() {
  if (instance.raw() == this) instance.reset();
}

platform::Node* CameraShake::cameraNode() const {
  // Only an unset reference falls back to this node; a set one that no longer resolves yields
  // null, which callers check.
  if (camera.raw() == nullptr) return &node();
  return camera.get();
}

void CameraShake::ShakeCamera(float intensity, float duration) {
  shakeMagnitude = intensity;
  shakeDuration = duration;
  shakeTimeRemaining = duration;
}

void CameraShake::HighShake() { ShakeCamera(0.2f, 0.5f); }
void CameraShake::MediumShake() { ShakeCamera(0.1f, 0.3f); }
void CameraShake::LowShake() { ShakeCamera(0.05f, 0.2f); }

void CameraShake::onFrame(float dt) {
  if (shakeTimeRemaining <= 0) return;
  platform::Node* cam = cameraNode();
  // Counted down before the camera check, so a shake expires even without a camera.
  shakeTimeRemaining -= dt;
  if (!cam) return;
  // Looks only: drawn from the effects generator, so a shake never changes a seeded match.
  auto& random = engine().effectsRandom();
  const float a = random.range(-1.0f, 1.0f);
  const float b = random.range(-1.0f, 1.0f);
  cam->setLocalPosition(originalPosition + platform::Vec3{a * shakeMagnitude, b * shakeMagnitude, 0});
  if (shakeTimeRemaining <= 0) cam->setLocalPosition(originalPosition);
}

}  // namespace game

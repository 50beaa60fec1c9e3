// Jolts the battle camera for a moment when something hits. The camera jumps to a random
// offset of up to the magnitude in x and y every frame and is put back exactly at its rest
// position in the frame the shake runs out. A new shake replaces the one in progress.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace game {

class CameraShake : public platform::Component {
 public:
  // Registered at the start step; empty once its node is gone.
  static inline const platform::StaticRef<CameraShake> instance;

  // The camera's node; its local position is what the shake moves. Empty: this node.
  platform::NodeRef camera;
  // The camera's local position at rest, read at the start step.
  platform::Vec3 originalPosition{0, 0, 0};
  // Length of the current shake in seconds; kept for reference, the step reads the time left.
  float shakeDuration = 0.5f;
  // Largest offset in each of x and y, in world units.
  float shakeMagnitude = 0.1f;
  float shakeTimeRemaining = 0;

  void onStart() override;
  void onFrame(float dt) override;
  void onDestroy() override;

  void ShakeCamera(float intensity, float duration);
  void HighShake();    // 0.5 s, 0.2
  void MediumShake();  // 0.3 s, 0.1
  void LowShake();     // 0.2 s, 0.05

 private:
  platform::Node* cameraNode() const;
};

}  // namespace game

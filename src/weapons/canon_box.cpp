/*
 * Holds a static fireball at a rest point and throws it from inside a 1.9 s recoil timeline.
 * FireMovement() resets and freezes the ball, then builds the timeline, whose callback at 0.8 s
 * calls LaunchFireball(). isSequencePlaying is true from the start to the timeline's completion
 * and turns away calls made meanwhile.
 */
#include "weapons/canon_box.h"

#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "towers/widgets.h"

#include <cmath>

namespace game {

namespace {
const platform::Vec3 kFireballRest{7, 0, 0};
}

void CanonBox::onCreate() {
  if (platform::Node* ball = widgets::nodeOf(fireballRb)) ball->setLocalPosition(kFireballRest);
  widgets::setKind(fireballRb, widgets::BodyKind::Static);
}

void CanonBox::FireMovement() {
  if (isSequencePlaying) return;
  platform::Node* ball = widgets::nodeOf(fireballRb);
  if (ball) {
    Fire(*ball);
    ball->setLocalPosition(kFireballRest);
  }
  // The ball must stay static through the 0.8 s wind-up, or physics could move it from its rest
  // point before the launch.
  widgets::setKind(fireballRb, widgets::BodyKind::Static);
  isSequencePlaying = true;

  auto& tweens = engine().tweens();
  platform::Sequence& s = tweens.sequence(node().ref());
  // The recoil is relative to the box, so that the mirrored enemy cannon recoils the same.
  if (obj1.get()) s.insert(0.0f, tweens.rotateLocalTo(obj1, {0, 0, 20}, 0.5f));
  if (obj3.get()) s.insert(0.5f, tweens.moveLocalXTo(obj3, 1, 0.15f));
  if (obj2.get()) s.insert(0.65f, tweens.moveLocalXTo(obj2, 1.2f, 0.15f));
  // The launch hangs on FireParticle: when it is not set, the recoil still plays but the ball
  // stays static at rest.
  s.insertCallback(0.8f, [this] {
    if (!FireParticle.get()) return;
    LaunchFireball();
    widgets::play(FireParticle);
  });
  if (obj1.get()) s.insert(0.8f, tweens.moveLocalXTo(obj1, 6.5f, 0.15f));
  if (obj1.get()) s.insert(0.95f, tweens.moveLocalXTo(obj1, 7, 0.15f));
  if (obj2.get()) s.insert(1.1f, tweens.moveLocalXTo(obj2, 2, 0.15f));
  if (obj3.get()) s.insert(1.25f, tweens.moveLocalXTo(obj3, 2, 0.15f));
  if (obj1.get()) s.insert(1.4f, tweens.rotateLocalTo(obj1, {0, 0, 0}, 0.5f));
  // Keeps the timeline 1.9 s long even when a part is missing.
  s.insertCallback(1.9f, [] {});
  s.onComplete([this] { isSequencePlaying = false; });
}

void CanonBox::LaunchFireball() {
  // A static body ignores impulses, so the switch to dynamic has to come first.
  widgets::setKind(fireballRb, widgets::BodyKind::Dynamic);
  const float length = std::hypot(fireDirection.x, fireDirection.y);
  if (length < 0.00001f) return;
  // Dividing by the length leaves the strength to launchForce alone: {1, 1} with force 5 gives
  // about {3.54, 3.54}.
  widgets::applyImpulse(fireballRb, fireDirection / length * launchForce);
}

}  // namespace game

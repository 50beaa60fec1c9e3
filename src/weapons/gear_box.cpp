/*
 * Cycles one gear through ready, growth, throw and return, each step booking the next with
 * callLater. SetPositionGear() readies it, FireMethod() holds it while it grows, FireWithForce()
 * throws it, and ResetGear() brings it back and books SetPositionGear() again. FireMethod()
 * records the owed turn and ResetGear() pays it. fireSpeed changes after each throw, so
 * launchSpeed_ keeps its starting value.
 */
#include "weapons/gear_box.h"

#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "towers/widgets.h"

#include <cmath>

namespace game {

namespace {
constexpr float kReadyDelayAtStart = 0.25f;
constexpr float kReadyMoveSeconds = 1.0f;
constexpr float kResetAfterFire = 3.0f;
constexpr float kReadyDelayAfterReset = 0.15f;
constexpr float kFlightScale = 2.5f;
constexpr float kFlightGrowSeconds = 1.0f;
constexpr float kDecayedSpeed = 5.0f;
constexpr float kDecaySeconds = 2.0f;
}  // namespace

void GearBox::onStart() {
  StartUp();
  // The strength is saved on the first start only, so a later start cannot mistake a decayed
  // fireSpeed for the template's.
  if (!launchSpeedKnown_) {
    launchSpeed_ = fireSpeed;
    launchSpeedKnown_ = true;
  }
  callLater("SetPositionGear", kReadyDelayAtStart, [this] { SetPositionGear(); });
}

void GearBox::SetPositionGear() {
  PreFireAudio();
  if (GearObj.get() && FirePosition.get())
    engine().tweens().moveLocalTo(GearObj, FirePosition->localPosition(), kReadyMoveSeconds);
  // The gear's damage script hides this picture on a hit, so it has to be shown again for the next
  // throw.
  widgets::show(GearImg, true);
  rotationRoutine = startRoutine(RotateGear());
  callLater("StopRotation", rotationDuration, [this] { StopRotation(); });
}

// Spins the gear by frame time: at 360 degrees a second, a frame of 1/60 s turns it 6 degrees. The
// loop has no end of its own, so StopRotation() must end it.
platform::Routine GearBox::RotateGear() {
  while (true) {
    if (platform::Node* gear = GearObj.get()) {
      platform::Vec3 e = gear->localEuler();
      e.z -= rotationSpeed * engine().clock().frameTime();
      gear->setLocalEuler(e);
    }
    co_await platform::WaitFrame{};
  }
}

void GearBox::StopRotation() {
  // A null handle means that no spin is recorded. Clearing the handle below makes a repeated call
  // harmless.
  if (rotationRoutine.isNull()) return;
  stopRoutine(rotationRoutine);
  rotationRoutine = {};
}

void GearBox::FireMethod() {
  PreFireAudio();
  oweHandOver();
  platform::Node* gear = GearObj.get();
  if (gear) Fire(*gear);
  // Every throw starts from the template's strength: the decay below only slows the
  // readout of the last throw and must not leave the box with a feeble one for good.
  engine().tweens().kill(speedDecay_);
  if (launchSpeedKnown_) fireSpeed = launchSpeed_;
  // Static holds the gear at the launch point while it grows.
  widgets::setKind(RbGearObj, widgets::BodyKind::Static);
  if (gear && FirePosition.get()) gear->setPosition(FirePosition->position());
  if (gear) engine().tweens().scaleTo(GearObj, maxScale, scaleTime).setEase(platform::Ease::OutSine);
  // The delay equals the growth time, so the gear leaves just as it reaches maxScale.
  callLater("FireWithForce", scaleTime, [this] { FireWithForce(); });
  rotationRoutine = startRoutine(RotateGear());
  callLater("StopRotation", rotationDuration, [this] { StopRotation(); });
  // Counted from the card, not from the throw: with scaleTime 1 the gear flies for 2 s before it
  // is taken back. A longer scaleTime shortens the flight.
  callLater("ResetGear", kResetAfterFire, [this] { ResetGear(); });
}

void GearBox::FireWithForce() {
  FireAudio();
  // The body was static during the growth and must be dynamic to take the impulse.
  widgets::setKind(RbGearObj, widgets::BodyKind::Dynamic);
  platform::Vec3 r = FirePosition.get() ? FirePosition->right() : node().right();
  const float length = std::hypot(r.x, r.y);
  // The launch point's right axis as a direction: the box's scale must not weaken the throw.
  if (length > 1e-6f) r /= length;
  widgets::applyImpulse(RbGearObj, {r.x * fireSpeed, r.y * fireSpeed});
  widgets::play(FireParticle);
  if (GearObj.get()) engine().tweens().scaleTo(GearObj, kFlightScale, kFlightGrowSeconds).setEase(platform::Ease::OutSine);
  // Started after the impulse has read fireSpeed, so the fall to 5 over 2 s does not weaken this
  // throw. The handle lets the next FireMethod() cancel a decay still under way.
  speedDecay_ = engine().tweens().floatTo(
      node().ref(), [this] { return fireSpeed; }, [this](float v) { fireSpeed = v; }, kDecayedSpeed, kDecaySeconds);
}

void GearBox::ResetGear() {
  platform::Node* gear = GearObj.get();
  if (gear) gear->setLocalScale({1, 1, 1});
  // The flight speed is cleared and the gear moved back while it is kinematic. Made dynamic before
  // that, it would carry its old speed into the rest position.
  widgets::setKind(RbGearObj, widgets::BodyKind::Kinematic);
  widgets::setVelocity(RbGearObj, {0, 0});
  if (gear) gear->setPosition(node().position());
  widgets::setKind(RbGearObj, widgets::BodyKind::Dynamic);
  callLater("SetPositionGear", kReadyDelayAfterReset, [this] { SetPositionGear(); });
  if (gear) gear->setTag(IsEnemy ? "EnemyBall" : "PlayerBall");
  handOverOwedTurn();
}

}  // namespace game

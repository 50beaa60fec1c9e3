/*
 * Plays a laser shot as one coroutine that waits by frames and seconds between its steps.
 * FireMethod() picks the floors to aim at and starts LaserOn(), which uses aimAngle() and
 * rotateGun() to turn the gun. The owed turn is recorded only once there are enough targets, and
 * is paid at the shutdown. The beam's starting end point is kept throughout, so that the shutdown
 * can draw the beam back in.
 */
#include "weapons/laser_box.h"

#include "platform/core/countdown.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "weapons/laser_damage.h"
#include "towers/widgets.h"
#include "towers/tower_side.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kChargeSeconds = 1.5f;
constexpr float kSwaySeconds = 2.0f;
constexpr float kPointMoveSeconds = 0.05f;
constexpr float kRestAfterShutdown = 4.0f;
}  // namespace

void LaserBox::onStart() { StartUp(); }

void LaserBox::FireMethod() {
  std::vector<platform::NodeRef> aims;
  // With no opposing side the list stays empty, and LaserOn() ends at its size check.
  if (auto* gen = TowerSide::opposing(IsEnemy)) aims = SelectRandomObjects(gen->floors());
  startRoutine(LaserOn(std::move(aims)));
}

float LaserBox::aimAngle(const platform::NodeRef& target) const {
  platform::Node* t = target.get();
  // A floor can vanish during the sweep. The gun's present angle is then the answer, so it holds
  // still instead of swinging elsewhere.
  if (!t) return obj1.get() ? obj1->euler().z : 0.0f;
  const platform::Vec3 b = node().position();
  const platform::Vec3 p = t->position();
  return platform::headingDegrees(p - b);
}

void LaserBox::rotateGun(float angle, float seconds, bool easeInOutSine) {
  if (!obj1.get()) return;
  // With no duration the angle is set directly, so the gun is already aimed when the call returns.
  if (seconds <= 0) {
    obj1->setEuler({0, 0, angle});
    return;
  }
  auto& tween = engine().tweens().rotateTo(obj1, {0, 0, angle}, seconds);
  if (easeInOutSine) tween.setEase(platform::Ease::InOutSine);
}

// The list is taken by value because the coroutine still needs it after FireMethod() has returned.
platform::Routine LaserBox::LaserOn(std::vector<platform::NodeRef> FirstFloor) {
  // The sweep reads elements 0 and 1. This check comes before the turn is owed, so an early end
  // leaves no debt behind.
  if (FirstFloor.size() < 2) {
    engine().log().error("FirstFloor array should have at least two elements.");
    co_return;
  }
  oweHandOver();
  // 1. aim at once
  rotateGun(aimAngle(FirstFloor[0]), 0, false);
  co_await platform::WaitFrame{};

  // 2. charge
  if (auto* pulse = LaserDamage.get()) pulse->StartScaling();
  widgets::play(PreParticle);
  PreFireAudio();
  co_await platform::WaitSeconds{kChargeSeconds};

  // 3. beam on
  widgets::stop(PreParticle);
  widgets::play(StartBeam);
  widgets::play(StartParticle);
  FireAudio();
  if (platform::Node* point = LaserDamagePoint.get()) Fire(*point);
  // S is the beam's end before the sweep. T differs from it only in x, so the end moves along one
  // axis.
  const platform::Vec3 S = widgets::beamPoint(laser, 1);
  const platform::Vec3 T{targetX, S.y, S.z};
  const platform::Clock& clock = engine().clock();
  platform::Countdown sweep(clock, duration);

  // 4.-7. the sweep: the beam's end advances once every three frames while the gun sways;
  // only the first of the three frames counts toward `duration`
  while (!sweep.done(clock)) {
    rotateGun(aimAngle(FirstFloor[0]), kSwaySeconds, true);
    co_await platform::WaitFrame{};
    // The ticks spent in the two waits after this point are left out of the countdown. At a steady
    // 20 ms a frame, a pass lasts 60 ms but counts 20, so a duration of 1 takes about 3 s.
    const platform::Ticks counted = clock.ticks();
    // A straight blend from S to T: from x 0 to 48, a progress of 0.25 puts the end at 12.
    widgets::setBeamPoint(laser, 1, S + (T - S) * sweep.progress(clock));
    rotateGun(aimAngle(FirstFloor[1]), kSwaySeconds, true);
    co_await platform::WaitFrame{};
    co_await platform::WaitFrame{};
    sweep.leaveOut(clock.ticks() - counted);
  }

  // 8. full length: the damage point jumps to the beam's end and burns there
  widgets::setBeamPoint(laser, 1, T);
  widgets::play(EndBeam);
  widgets::play(EndParticle);
  // The handle outlives this step because stopDelay may be shorter than the 0.05 s move; its
  // default is 0. It stays empty when no move is started.
  platform::TweenHandle pointMove{};
  if (platform::Node* end = widgets::nodeOf(EndBeam); end && LaserDamagePoint.get())
    pointMove = engine().tweens().moveTo(LaserDamagePoint, end->position(), kPointMoveSeconds);
  co_await platform::WaitSeconds{stopDelay};

  // 9. shut down
  if (auto* pulse = LaserDamage.get()) pulse->StopScaling();
  widgets::stop(audioSource);
  widgets::stop(PreParticle);
  widgets::stop(StartBeam);
  widgets::stop(StartParticle);
  widgets::stop(EndBeam);
  widgets::stop(EndParticle);
  widgets::play(AfterDamageParticle);
  widgets::setBeamPoint(laser, 1, S);
  engine().tweens().kill(pointMove);  // a move still under way would drag the point back out
  // The point returns to obj3 only after its move is cancelled, ready for the next shot.
  if (platform::Node* point = LaserDamagePoint.get(); point && obj3.get()) point->setPosition(obj3->position());
  // The turn passes before the rest below, so the other side need not wait for the gun to return.
  handOverOwedTurn();
  co_await platform::WaitSeconds{kRestAfterShutdown};

  // 10. back to rest
  rotateGun(IsEnemy ? 180.0f : 0.0f, kSwaySeconds, true);
  co_await platform::WaitFrame{};
}

}  // namespace game

/*
 * Fires a salvo of homing missiles from one launcher and hands the turn over on a timer that does
 * not wait for them to land. FireMethod starts OneByOneMissile, which calls FireMissile per
 * missile; that picks a floor, turns the launcher toward it and, once the turn is done, starts a
 * MoveToTarget routine. Those routines run side by side, one step a frame, and read the shared
 * target afresh, so a new choice by one flight redirects the others too. Node references are
 * looked up again after a wait, since a node may have gone meanwhile.
 */
#include "weapons/missile_box.h"

#include "platform/core/countdown.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "towers/widgets.h"
#include "towers/tower_side.h"

#include <cmath>
#include <string>

namespace game {

namespace {
constexpr float kLaunchInterval = 0.15f;
constexpr float kHandOverDelay = 0.5f;
constexpr float kTurnSeconds = 0.1f;
constexpr float kMissileArrivalDistance = 0.1f;
}  // namespace

void MissileBox::onStart() {
  StartUp();
  for (auto& particle : MissileParticle) widgets::stop(particle);
}

void MissileBox::FireMethod() {
  oweHandOver();
  startRoutine(OneByOneMissile());
}

// The launch interval is waited out after the last missile too. With three missiles the calls come
// at about 0, 0.15 and 0.3 s, the loop ends at 0.45 s and the turn passes at 0.95 s; with none it
// passes after 0.5 s.
platform::Routine MissileBox::OneByOneMissile() {
  for (size_t i = 0; i < MissileNodes.size(); ++i) {
    // The particle list may be shorter than the missile list; missiles beyond its end get an empty
    // reference.
    auto particle = i < MissileParticle.size() ? MissileParticle[i] : platform::Ref<platform::ParticleEffect>{};
    FireMissile(MissileNodes[i], obj1, particle);
    co_await platform::WaitSeconds{kLaunchInterval};
  }
  co_await platform::WaitSeconds{kHandOverDelay};
  handOverOwedTurn();
}

void MissileBox::FireMissile(platform::NodeRef missile, platform::NodeRef launchPoint,
                             platform::Ref<platform::ParticleEffect> missileParticle) {
  FireAudio();
  platform::Node* m = missile.get();
  if (!m) return;
  if (platform::Node* launcher = launchPoint.get()) m->setPosition(launcher->position());
  SetNewTarget();
  // The missile starts only when the launcher has turned, so the callback keeps copies of the
  // references and looks the node up again.
  LookAtTargetSmooth(missile, [this, missile, missileParticle] {
    platform::Node* m = missile.get();
    if (!m) return;
    widgets::lowShake();
    widgets::play(missileParticle);
    widgets::play(FireParticle);
    m->setTag(IsEnemy ? "EnemyBall" : "PlayerBall");
    // A missile launched again while still flying from an earlier firing keeps one flight.
    for (size_t i = 0; i < MissileNodes.size(); ++i) {
      if (!(MissileNodes[i] == missile)) continue;
      if (flights_.size() < MissileNodes.size()) flights_.resize(MissileNodes.size());
      // The old flight has to stop first, or two routines would move the same node in one frame.
      stopRoutine(flights_[i]);
      flights_[i] = startRoutine(MoveToTarget(missile, missileParticle));
      return;
    }
    startRoutine(MoveToTarget(missile, missileParticle));
  });
}

// Leaves target empty when there is no opposing tower, it has no floors, or the drawn entry has
// gone. The draw does not exclude the present target, so the same floor can come up twice running.
void MissileBox::SetNewTarget() {
  auto* gen = TowerSide::opposing(IsEnemy);
  const int count = gen ? static_cast<int>(gen->floors().size()) : 0;
  if (count == 0) {
    target = {};  // nothing left to aim at: the flights head home
    return;
  }
  const int index = engine().random().range(0, count - 1);
  if (IsEnemy) engine().log().info("Random Enemy : = " + std::to_string(index));
  auto* floor = gen->floors()[static_cast<size_t>(index)].get();
  target = floor ? floor->node().ref() : platform::NodeRef{};
}

// Turns obj1, not the missile, whose position only serves as the start of the heading. An empty
// onComplete is allowed: a retarget in flight passes one.
void MissileBox::LookAtTargetSmooth(platform::NodeRef missile, std::function<void()> onComplete) {
  platform::Node* t = target.get();
  platform::Node* m = missile.get();
  if (t && m && obj1.get()) {
    const platform::Vec3 d = t->position() - m->position();
    const float angle = platform::headingDegrees(d);
    auto& tween = engine().tweens().rotateTo(obj1, {0, 0, angle}, kTurnSeconds);
    if (onComplete) tween.onComplete(std::move(onComplete));
    return;
  }
  // Nothing to turn toward (or no launcher): the launch keeps its rhythm all the same.
  if (onComplete) callLater(kTurnSeconds, std::move(onComplete));
}

platform::Routine MissileBox::MoveToTarget(platform::NodeRef missile,
                                           platform::Ref<platform::ParticleEffect> missileParticle) {
  const platform::Clock& clock = engine().clock();
  // The launch frame counts toward the first turn; each later one counts from its retarget.
  auto retarget = platform::Countdown::withThisFrame(clock, targetSwitchInterval);
  while (true) {
    platform::Node* m = missile.get();
    if (!m) co_return;
    // Each flight has its own countdown but sets the one shared target, so with three missiles in
    // the air it can change three times per interval.
    if (retarget.done(clock)) {
      SetNewTarget();
      retarget.restart(clock);
      LookAtTargetSmooth(missile, {});
    }
    platform::Node* t = target.get();
    if (!t) {
      // The target floor went: the flight turns to another live floor where one is left.
      SetNewTarget();
      t = target.get();
    }
    if (!t) {
      // No floor is left to aim at: back to the launcher.
      widgets::stop(missileParticle);
      if (platform::Node* launcher = obj1.get()) m->setPosition(launcher->position());
      co_return;
    }
    const platform::Vec3 from = m->position();
    const platform::Vec3 to = t->position();
    platform::Vec3 direction = to - from;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    direction = length > 0.00001f ? direction / length : platform::Vec3{0, 0, 0};

    const platform::Vec2 gap{to.x - from.x, to.y - from.y};
    const float planar = std::hypot(gap.x, gap.y);
    const float stepLength = speed * engine().clock().frameTime();
    // A step that would reach or pass the floor lands exactly on it. At speed 6 and a frame of
    // 1/60 s a step is 0.1: a gap of (3, 4) is 5 long, so the missile moves by (0.06, 0.08).
    platform::Vec3 next{to.x, to.y, 0};
    if (planar > stepLength && planar > 0) next = {from.x + gap.x / planar * stepLength, from.y + gap.y / planar * stepLength, 0};
    m->setPosition(next);
    // The nose of a missile picture is its +x axis: point it along the flight.
    if (direction.x != 0 || direction.y != 0)
      m->setEuler({0, 0, platform::headingDegrees(direction)});

    if (std::hypot(to.x - next.x, to.y - next.y) < kMissileArrivalDistance) {
      widgets::stop(missileParticle);
      if (platform::Node* launcher = obj1.get()) m->setPosition(launcher->position());
      co_return;
    }
    co_await platform::WaitFrame{};
  }
}

}  // namespace game

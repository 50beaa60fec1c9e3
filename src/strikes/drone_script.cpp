/*
 * Flies an attack drone through its whole visit as a chain of tweens, where the end of one step
 * calls the next. It follows an arched path to the drop place, then for each bomb moves to the
 * height of a randomly picked floor, swings and lets go. currentBombIndex names the bomb in hand
 * and moves on only in OnPendulumComplete. When bombs or target floors run out, MoveDroneUpwards
 * passes the turn and removes the drone. The drop place is read once, in onStart, so it must be
 * set before then.
 */
#include "strikes/drone_script.h"

#include "feedback/audio_manager.h"
#include "match/turn_hand_over.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics_body.h"
#include "platform/tween/tween_runner.h"
#include "strikes/air_strike_manager.h"
#include "strikes/enemy_strike_manager.h"
#include "strikes/wing_frames.h"

#include <cmath>
#include <numbers>

namespace game {

using platform::Ease;
using platform::Node;
using platform::Vec3;

void DroneScript::onStart() {
  // Decided once: a drone launched with sound off stays silent for its whole life.
  const bool sound = AudioManager::CanPlayAudio();
  for (const auto* source : {&WingSource, &audioSource})
    if (auto* s = source->get()) s->setEnabled(sound);

  startRoutine(WingsStart());

  const Vec3 start = node().position();
  const Node* place = firePlacePosition.get();
  // Without a drop place the drone drops its bombs from where it was launched.
  const Vec3 end = place ? place->position() : start;
  MoveAlongCurve(GenerateCurvePath(start, end, waypointCount, curveHeight));
}

platform::Routine DroneScript::WingsStart() { return flapWings(spriteRenderer, sprites, spriteChangeInterval); }

// Spaces the points evenly on the straight line and lifts them by half a sine wave, which is zero
// at both ends. With 3 points and height 2, t is 0.25, 0.5 and 0.75 and the lifts are about 1.41,
// 2 and 1.41. A count of zero or less leaves just start and end.
std::vector<Vec3> DroneScript::GenerateCurvePath(Vec3 start, Vec3 end, int numPoints, float height) {
  const int n = std::max(numPoints, 0);
  std::vector<Vec3> path;
  path.reserve(static_cast<size_t>(n) + 2);
  path.push_back(start);
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n + 1);
    path.push_back(start + (end - start) * t + Vec3(0, std::sin(std::numbers::pi_v<float> * t) * height, 0));
  }
  path.push_back(end);
  return path;
}

void DroneScript::MoveAlongCurve(const std::vector<Vec3>& curvePath) {
  // Summing the pieces between the points makes a higher arch take longer at the same speed: 12
  // units at speed 4 take 3 seconds.
  float length = 0;
  for (size_t i = 1; i < curvePath.size(); ++i) length += glm::length(curvePath[i] - curvePath[i - 1]);
  const float seconds = speed > 0 ? length / static_cast<float>(speed) : 0.0f;
  engine().tweens().pathTo(node().ref(), curvePath, seconds, 10).setEase(Ease::InOutSine).onComplete([this] {
    OnReachFirePlace();
  });
}

// Null stands for an index outside the list as well as for a bomb that no longer exists, so
// callers need one check.
Node* DroneScript::bomb(int index) const {
  if (index < 0 || index >= static_cast<int>(Bomb.size())) return nullptr;
  return Bomb[static_cast<size_t>(index)].get();
}

// Entered once per bomb, first from the flight and later from OnPendulumComplete. Over missing
// bombs the two call each other directly, which ends because the index grows each time: with bomb
// 1 of three gone, index 1 moves on to 2 at once.
void DroneScript::OnReachFirePlace() {
  if (currentBombIndex >= static_cast<int>(Bomb.size())) {
    MoveDroneUpwards();
    return;
  }
  if (auto* fx = BombDropParticle.get()) fx->play();
  Node* b = bomb(currentBombIndex);
  if (!b) {  // a bomb that has gone already: on with the next one
    OnPendulumComplete();
    return;
  }
  b->setTag(IsEnemy ? "EnemyBall" : "PlayerBall");
  const Node* hang = BombFirePosition.get();
  auto& tweens = engine().tweens();
  // The drone owns the step, so it goes on even if the bomb is destroyed meanwhile.
  tweens.sequence(node().ref())
      .append(tweens.moveTo(b->ref(), hang ? hang->position() : b->position(), 0.05f).setEase(Ease::InOutSine))
      .onComplete([this] { StartHoverAndPendulum(); });
}

void DroneScript::StartHoverAndPendulum() { StartPendulum(); }

StrikeManager* DroneScript::manager() const {
  if (IsEnemy) return enemyStrikeManager.get();
  return airStrikeManager.get();
}

void DroneScript::StartPendulum() {
  // Read before the swing starts, so that both swing angles are measured from the same tilt.
  const float z0 = node().localEuler().z;
  StrikeManager* m = manager();
  const int floors = m ? static_cast<int>(m->TargetEnemyFloor.size()) : 0;
  // Checked afresh for each bomb, since floors can go between drops; with none left, the remaining
  // bombs are not dropped.
  if (floors == 0) {
    MoveDroneUpwards();
    return;
  }
  const int pick = engine().random().range(0, floors - 1);
  const Node* floor = m->TargetEnemyFloor[static_cast<size_t>(pick)].get();
  // A stale entry (never expected: the generator keeps the list in step) keeps the height.
  const float y = floor ? floor->position().y + 1.0f : node().position().y;
  const float b = IsEnemy ? 180.0f : 0.0f;
  auto& tweens = engine().tweens();
  const platform::NodeRef self = node().ref();
  // With a pendulumDuration of 1 the steps take 0.5, 1, 0.15 and 0.15 seconds: change height,
  // swing slowly one way, swing quickly the other way, return to level. The bomb is released at
  // the end of the third step, while the index moves on only after the fourth, so ApplyBombForce
  // still finds the right bomb.
  tweens.sequence(self)
      .append(tweens.moveYTo(self, y, 0.5f).setEase(Ease::InOutSine))
      .append(tweens.rotateLocalTo(self, {0, b, z0 - pendulumAngle}, pendulumDuration).setEase(Ease::InOutSine))
      .append(tweens.rotateLocalTo(self, {0, b, z0 + pendulumAngle}, pendulumDuration * 0.15f)
                  .setEase(Ease::InOutSine)
                  .onComplete([this] { ApplyBombForce(); }))
      .append(tweens.rotateLocalTo(self, {0, b, 0}, pendulumDuration * 0.15f).setEase(Ease::InOutSine))
      .onComplete([this] { OnPendulumComplete(); });
}

void DroneScript::ApplyBombForce() {
  Node* b = bomb(currentBombIndex);
  auto* body = b ? b->get<platform::PhysicsBody>() : nullptr;
  if (!body) return;
  // A static body does not respond to forces, so the type has to change before the push.
  if (body->type() == platform::BodyType::Static) body->setType(platform::BodyType::Dynamic);
  platform::Vec2 dir = IsEnemy ? EnemyForceDir : PlayerforceDirection;
  const float len = glm::length(dir);
  // Only the direction of the vector counts and bombForce sets the strength: (3, 4) becomes (0.6,
  // 0.8). A vector near zero gives no push instead of a division by zero.
  dir = len < 0.00001f ? platform::Vec2(0, 0) : dir / len;
  body->addForce(bombForce * dir);
  // Detached so that the bomb no longer follows the drone's swing and climb.
  b->setParent(nullptr, true);
}

void DroneScript::OnPendulumComplete() {
  ++currentBombIndex;
  if (currentBombIndex < static_cast<int>(Bomb.size()))
    OnReachFirePlace();
  else
    MoveDroneUpwards();
}

void DroneScript::MoveDroneUpwards() {
  // Several steps can lead here, but the turn must pass only once and only one climb may start.
  if (leaving_) return;
  leaving_ = true;
  // The turn passes as the drone starts to leave; its last bomb may still be falling.
  if (airStrikeManager.get()) TurnHandOver::passTurn(false, HandOverKind::AttackDrone);
  if (enemyStrikeManager.get()) TurnHandOver::passTurn(true, HandOverKind::AttackDrone);
  // A drone that lost its manager still owes the turn: the side it was launched for ends it.
  if (!airStrikeManager.get() && !enemyStrikeManager.get()) TurnHandOver::passTurn(IsEnemy, HandOverKind::AttackDrone);
  engine().tweens()
      .moveYTo(node().ref(), node().position().y + 10.0f, 2.0f)
      .setEase(Ease::InOutSine)
      .onComplete([this] {
        // Released bombs are no longer children of the drone, so they are removed through their
        // references: one that still exists after the 2 second climb goes too.
        for (const auto& bombRef : Bomb)
          if (Node* b = bombRef.get()) world().destroy(*b);
        world().destroy(node());
      });
}

}  // namespace game

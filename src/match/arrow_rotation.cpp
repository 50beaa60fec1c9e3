/*
 * Spins the node about z with a falling speed until the speed is used up, then reads the resting
 * angle once to choose who starts. onStart sets isRotating, onFrame clears it and starts
 * CheckArrowDirection, which starts the turn timer and half a second later opens the turn on the
 * board.
 */
#include "match/arrow_rotation.h"

#include "match/card_generator.h"
#include "match/turn_manager.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {
float normalizedZ(const platform::Node& n) {
  // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 below.
  float z = std::fmod(n.localEuler().z, 360.0f);
  if (z < 0) z += 360.0f;
  return z;
}
}  // namespace

bool ArrowRotation::PlayerStartsAt(float zDegrees) {
  float angle = zDegrees;
  // Angles past 180 are read as negative: 300 becomes -60 and is the player's, 200 becomes -160
  // and is the enemy's.
  if (angle > 180) angle -= 360;
  return angle >= -90 && angle <= 90;
}

void ArrowRotation::onStart() { StartRotation(); }

void ArrowRotation::StartRotation() {
  if (isRotating) return;
  isRotating = true;
  // At the default deceleration a start speed of 700 takes 14 seconds to run out.
  rotationSpeed = static_cast<float>(engine().random().range(700, 999));
}

void ArrowRotation::onFrame(float dt) {
  if (!isRotating) return;
  if (rotationSpeed > 0) {
    rotationSpeed -= deceleration * dt;
    platform::Vec3 e = node().localEuler();
    // Kept within 0..360 so the reading below is the dial angle.
    e.z = std::fmod(e.z + rotationSpeed * dt, 360.0f);
    if (e.z < 0) e.z += 360.0f;
    node().setLocalEuler(e);
    return;
  }
  rotationSpeed = 0;
  isRotating = false;
  engine().log().info(fmt::format("Rotation Ended, Arrow stopped at: {}", normalizedZ(node())));
  startRoutine(CheckArrowDirection());
}

platform::Routine ArrowRotation::CheckArrowDirection() {
  const bool playerStarts = PlayerStartsAt(normalizedZ(node()));
  // A match that was never built gets no first turn, so no timer either.
  if (CardGenerator::turnsClosed()) co_return;
  if (auto* timer = TurnManager::Instance.get()) timer->StartTurnTimer();
  engine().log().info(playerStarts ? "Arrow stopped on Player side" : "Arrow stopped on Enemy side");
  co_await platform::WaitSeconds{0.5f};
  if (auto* board = CardGenerator::Instance.get()) board->checkeTurn(playerStarts);
  if (auto* obj = ArrowRotationObj.get()) obj->setActive(false);
}

}  // namespace game

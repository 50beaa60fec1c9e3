#include "strikes/airstrike_bomber.h"

#include "match/card_generator.h"
#include "platform/core/node.h"
#include "platform/core/world.h"

namespace game {

void AirstrikeBomber::onStart() { callLater("DestObj", 3.0f, [this] { DestObj(); }); }

void AirstrikeBomber::onFrame(float dt) {
  // The player's plane crosses towards the enemy (right), the enemy's towards the player.
  const float dir = IsEnemy ? -1.0f : 1.0f;
  platform::Vec3 p = node().position();
  p.x += dir * speed * dt;
  node().setPosition(p);
}

void AirstrikeBomber::DestObj() {
  if (auto* cards = CardGenerator::Instance.get()) cards->checkeTurn(IsEnemy);
  world().destroy(node());
}

}  // namespace game

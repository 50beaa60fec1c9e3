/*
 * Most of these helpers resolve a weak reference and then act on the object, or do nothing or
 * return a neutral value when it has gone, so callers can pass unset references freely.
 * settleOwedHandOver is different: it decides, while a box is being destroyed, whether the turn
 * that its unfinished attack owes must be passed now.
 */
#include "weapons/weapon_fx.h"

#include "feedback/camera_shake.h"
#include "match/card_generator.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/beam_line.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/ui_image.h"
#include "towers/common_details_box.h"
#include "towers/enemy_tower_generator.h"
#include "towers/tower_generator.h"
#include "match/turn_hand_over.h"

#include <algorithm>

#include <cmath>

namespace game::fx {

void play(const platform::Ref<platform::ParticleEffect>& effect) {
  if (auto* e = effect.get()) e->play();
}

void stop(const platform::Ref<platform::ParticleEffect>& effect) {
  if (auto* e = effect.get()) e->stop();
}

platform::Node* nodeOf(const platform::Ref<platform::ParticleEffect>& effect) {
  auto* e = effect.get();
  return e ? &e->node() : nullptr;
}

void show(const platform::Ref<platform::Sprite>& sprite, bool visible) {
  if (auto* s = sprite.get()) s->visible = visible;
}

bool visible(const platform::Ref<platform::Sprite>& sprite) {
  auto* s = sprite.get();
  // An absent sprite counts as hidden.
  return s && s->visible;
}

void stop(const platform::Ref<platform::SoundSource>& sound) {
  if (auto* s = sound.get()) s->stop();
}

void play(const platform::Ref<platform::SoundSource>& sound) {
  if (auto* s = sound.get()) s->play();
}

void setKind(const platform::Ref<platform::PhysicsBody>& body, BodyKind kind) {
  auto* b = body.get();
  if (!b) return;
  // Translates to the platform's own type here, so users of the header need no physics include to
  // name a body kind.
  switch (kind) {
    case BodyKind::Static: b->setType(platform::BodyType::Static); break;
    case BodyKind::Kinematic: b->setType(platform::BodyType::Kinematic); break;
    case BodyKind::Dynamic: b->setType(platform::BodyType::Dynamic); break;
  }
}

void setVelocity(const platform::Ref<platform::PhysicsBody>& body, platform::Vec2 velocity) {
  if (auto* b = body.get()) b->setVelocity(velocity);
}

void applyImpulse(const platform::Ref<platform::PhysicsBody>& body, platform::Vec2 impulse) {
  if (auto* b = body.get()) b->addImpulse(impulse);
}

platform::Node* nodeOf(const platform::Ref<platform::PhysicsBody>& body) {
  auto* b = body.get();
  return b ? &b->node() : nullptr;
}

float gravityOf(const platform::Ref<platform::PhysicsBody>& body) {
  auto* b = body.get();
  if (!b) return 0;
  const auto* physics = platform::PhysicsWorld::of(b->world());
  // Without a physics world the platform's default gravity stands in. The sign is dropped because
  // LaunchVelocity wants a magnitude: gravity y of -10 at scale 0.5 gives 5. The 0 returned for a
  // missing body makes LaunchVelocity answer with a zero velocity.
  const float g = physics ? physics->gravity().y : platform::PhysicsWorld::kDefaultGravity.y;
  return std::fabs(g * b->gravityScale());
}

platform::Vec3 beamPoint(const platform::Ref<platform::BeamLine>& line, int index) {
  auto* l = line.get();
  return l ? l->getPosition(index) : platform::Vec3{0, 0, 0};
}

void setBeamPoint(const platform::Ref<platform::BeamLine>& line, int index, platform::Vec3 p) {
  if (auto* l = line.get()) l->setPosition(index, p);
}

void showBeam(const platform::Ref<platform::BeamLine>& line, bool visible) {
  if (auto* l = line.get()) l->setEnabled(visible);
}

float fill(const platform::Ref<platform::UiImage>& image) {
  auto* i = image.get();
  // A missing image reads the same as an empty one.
  return i ? i->fillAmount() : 0.0f;
}

void setFill(const platform::Ref<platform::UiImage>& image, float amount) {
  if (auto* i = image.get()) i->setFillAmount(amount);
}

namespace {
template <typename Generator, typename List>
bool removedInPlay(const CommonDetailsBox& box, Generator* gen, const List& floors) {
  // A tower that is itself being destroyed means the scene is going, not that the box was lost in
  // play.
  if (!gen || gen->node().destroying()) return false;
  // The box is matched by address. A list that has become empty also counts as removed, so the
  // loss of a tower's last floor in play still pays.
  return std::none_of(floors.begin(), floors.end(), [&](const auto& f) { return f.raw() == &box; });
}
}  // namespace

void settleOwedHandOver(const CommonDetailsBox& box, int& owed) {
  if (owed <= 0) return;
  // Cleared whether or not a turn is paid, so a second call does nothing. The debt is settled as a
  // whole: with 2 attacks owed, passTurn still runs once.
  owed = 0;
  bool inPlay = false;
  // Looks in the box's own tower, the reverse of the lookup the weapons use for aiming.
  if (box.IsEnemy) {
    auto* gen = EnemyTowerGenerator::Instance.get();
    inPlay = gen && removedInPlay(box, gen, gen->EnemyFloor);
  } else {
    auto* gen = TowerGenerator::Instance.get();
    inPlay = gen && removedInPlay(box, gen, gen->OwnFloor);
  }
  auto* board = CardGenerator::Instance.get();
  // A board under destruction is a second sign of the scene going, and blocks the payment; having
  // no board at all does not.
  if (inPlay && (!board || !board->node().destroying())) TurnHandOver::passTurn(box.IsEnemy, HandOverKind::Box);
}

void lowShake() {
  if (auto* shake = CameraShake::instance.get()) shake->LowShake();
}

void mediumShake() {
  if (auto* shake = CameraShake::instance.get()) shake->MediumShake();
}

}  // namespace game::fx

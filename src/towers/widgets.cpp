/*
 * Resolves a weak reference at each call and forwards to the engine object behind it, so callers
 * need neither a null check nor the engine headers. When the target has gone, getters answer with
 * a neutral value or null. Sounds also have a table of clips by name: registerClip fills it and
 * playClip reads it, so a clip has to be registered before it is asked for.
 */
#include "towers/widgets.h"

#include "feedback/camera_shake.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/statics.h"
#include "platform/core/world.h"
#include "platform/draw/beam_line.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/sprite.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_slider.h"

#include <cmath>
#include <map>

namespace game::widgets {

using namespace platform;

namespace {
// The clips the boxes name, registered by the content as each battle is built.
const StaticValue<std::map<std::string, ClipRef>> clipsByName;
std::map<std::string, ClipRef>& clips() { return clipsByName.get(); }
}  // namespace

// --- health sliders ---

float sliderValue(const Ref<UiSlider>& slider) {
  auto* s = slider.get();
  // A real slider standing at zero gives the same answer, so the result does not tell whether the
  // slider exists.
  return s ? s->value() : 0.0f;
}

void setSliderValue(const Ref<UiSlider>& slider, float value) {
  if (auto* s = slider.get()) s->setValue(value);
}

void setSliderRange(const Ref<UiSlider>& slider, float maxValue) {
  if (auto* s = slider.get()) s->setMaxValue(maxValue);
}

// --- sprites ---

void setColor(const Ref<Sprite>& sprite, Color color) {
  if (auto* s = sprite.get()) s->color = color;
}

Color colorOf(const Ref<Sprite>& sprite) {
  auto* s = sprite.get();
  return s ? s->color : kWhite;
}

void setMaterial(const Ref<Sprite>& sprite, const std::string& material) {
  if (auto* s = sprite.get()) s->material = material;
}

void show(const Ref<Sprite>& sprite, bool visible) {
  if (auto* s = sprite.get()) s->visible = visible;
}

bool visible(const Ref<Sprite>& sprite) {
  auto* s = sprite.get();
  // A missing sprite counts as hidden.
  return s && s->visible;
}

// --- particle effects ---

void play(const Ref<ParticleEffect>& effect) {
  if (auto* e = effect.get()) e->play();
}

void stop(const Ref<ParticleEffect>& effect) {
  if (auto* e = effect.get()) e->stop();
}

void activate(const Ref<ParticleEffect>& effect) {
  if (auto* e = effect.get()) {
    // The node is switched on first, so that play() acts on an effect that is already active.
    e->node().setActive(true);
    // Already active (a second destruction): the effect plays again.
    e->play();
  }
}

Node* nodeOf(const Ref<ParticleEffect>& effect) {
  auto* e = effect.get();
  // The pointer owns nothing and may be null. Check it, and ask again later rather than keep it,
  // since the node can be destroyed.
  return e ? &e->node() : nullptr;
}

// --- sounds ---

void play(const Ref<SoundSource>& sound) {
  if (auto* s = sound.get()) s->play();
}

void stop(const Ref<SoundSource>& sound) {
  if (auto* s = sound.get()) s->stop();
}

void playClip(const Ref<SoundSource>& source, const std::string& clip) {
  auto* s = source.get();
  if (!s) return;
  auto it = clips().find(clip);
  // An unknown name returns before the source is touched, so it keeps its former clip.
  if (it == clips().end()) return;
  // The clip stays on the source, so a later plain play() on it uses this one.
  s->clip = it->second;
  s->play();
}

void registerClip(ClipRef clip) {
  // std::move is only a cast here: the pointer is emptied inside the assignment, after clip->name
  // has served as the key. A second clip of the same name replaces the first, and null is ignored.
  if (clip) clips()[clip->name] = std::move(clip);
}

// --- bodies and trigger contacts ---

void setKind(const Ref<PhysicsBody>& body, BodyKind kind) {
  auto* b = body.get();
  if (!b) return;
  // There is no default case, so a compiler that checks enum switches can point here when BodyKind
  // gains a value.
  switch (kind) {
    case BodyKind::Static: b->setType(BodyType::Static); break;
    case BodyKind::Kinematic: b->setType(BodyType::Kinematic); break;
    case BodyKind::Dynamic: b->setType(BodyType::Dynamic); break;
  }
}

void setVelocity(const Ref<PhysicsBody>& body, Vec2 velocity) {
  if (auto* b = body.get()) b->setVelocity(velocity);
}

void applyImpulse(const Ref<PhysicsBody>& body, Vec2 impulse) {
  if (auto* b = body.get()) b->addImpulse(impulse);
}

Node* nodeOf(const Ref<PhysicsBody>& body) {
  auto* b = body.get();
  return b ? &b->node() : nullptr;
}

float gravityOf(const Ref<PhysicsBody>& body) {
  auto* b = body.get();
  if (!b) return 0;
  const auto* physics = PhysicsWorld::of(b->world());
  // Without a physics world the platform's default gravity stands in, so a body still gets a
  // usable figure.
  const float g = physics ? physics->gravity().y : PhysicsWorld::kDefaultGravity.y;
  // The sign is dropped because callers get a strength, not a direction: gravity y of -10 with a
  // scale of 0.5 gives 5.
  return std::fabs(g * b->gravityScale());
}

// Takes a plain reference, so the collider must exist; there is no absent case here.
Node& colliderNode(Collider& collider) { return collider.node(); }

// --- beam lines ---

Vec3 beamPoint(const Ref<BeamLine>& line, int index) {
  auto* l = line.get();
  // The index is passed on unchecked. Without a line the result is zero, the same as a point at
  // the line's own origin.
  return l ? l->getPosition(index) : Vec3{0, 0, 0};
}

void setBeamPoint(const Ref<BeamLine>& line, int index, Vec3 p) {
  if (auto* l = line.get()) l->setPosition(index, p);
}

void showBeam(const Ref<BeamLine>& line, bool visible) {
  if (auto* l = line.get()) l->setEnabled(visible);
}

// --- fill images and rectangles ---

float fill(const Ref<UiImage>& image) {
  auto* i = image.get();
  return i ? i->fillAmount() : 0.0f;
}

void setFill(const Ref<UiImage>& image, float amount) {
  if (auto* i = image.get()) i->setFillAmount(amount);
}

float rectWidth(const Ref<UiRect>& rect) {
  auto* r = rect.get();
  // Guard against 0 before dividing by the width.
  return r ? r->width() : 0.0f;
}

// --- the camera shake ---

void lowShake() {
  // The instance is looked up on each call, so nothing here holds on to a shake that has gone.
  if (auto* shake = CameraShake::instance.get()) shake->LowShake();
}

void mediumShake() {
  if (auto* shake = CameraShake::instance.get()) shake->MediumShake();
}

}  // namespace game::widgets

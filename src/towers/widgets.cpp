/*
 * Resolves a weak reference on the spot and forwards to the engine widget behind it, with 0, white
 * or null as the answer when a reader finds no target. Sounds take two steps: registerClip fills a
 * name table that playClip searches, so a clip must be registered before it can be heard.
 */
#include "towers/widgets.h"

#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/sprite.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_slider.h"

#include <map>

namespace game::widgets {

using namespace platform;

namespace {
// Built on first use, so registration does not depend on the order in which static objects start.
// The shared pointers keep the clips alive.
std::map<std::string, ClipRef>& clips() {
  static std::map<std::string, ClipRef> byName;
  return byName;
}
}  // namespace

float sliderValue(const Ref<UiSlider>& slider) {
  auto* s = slider.get();
  return s ? s->value() : 0.0f;
}

void setSliderValue(const Ref<UiSlider>& slider, float value) {
  if (auto* s = slider.get()) s->setValue(value);
}

void setSliderRange(const Ref<UiSlider>& slider, float maxValue) {
  if (auto* s = slider.get()) s->setMaxValue(maxValue);
}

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

void play(const Ref<ParticleEffect>& effect) {
  if (auto* e = effect.get()) e->play();
}

void activate(const Ref<ParticleEffect>& effect) {
  if (auto* e = effect.get()) {
    e->node().setActive(true);
    // Already active (a second destruction): the effect plays again.
    e->play();
  }
}

Node* effectNode(const Ref<ParticleEffect>& effect) {
  auto* e = effect.get();
  return e ? &e->node() : nullptr;
}

void playClip(const Ref<SoundSource>& source, const std::string& clip) {
  auto* s = source.get();
  if (!s) return;
  // find adds no empty entry for an unknown name, and the source keeps the clip it had.
  auto it = clips().find(clip);
  if (it == clips().end()) return;
  s->clip = it->second;
  s->play();
}

Node& colliderNode(Collider& collider) { return collider.node(); }

void setFill(const Ref<UiImage>& image, float amount) {
  if (auto* i = image.get()) i->setFillAmount(amount);
}

float rectWidth(const Ref<UiRect>& rect) {
  auto* r = rect.get();
  return r ? r->width() : 0.0f;
}

void registerClip(ClipRef clip) {
  // A later clip with the same name replaces the earlier one. std::move is only a cast here, so
  // the name can still be read for the key; the pointer is taken when the assignment runs.
  if (clip) clips()[clip->name] = std::move(clip);
}

}  // namespace game::widgets

// The engine widgets a test floor carries: a health slider, a sprite to blink, particle
// effects, and trigger areas for floors and projectiles.
#pragma once

#include "feedback/damage_popup.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/sprite.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_text.h"
#include "scenes/contact_layers.h"

#include <string>

namespace towers_test {

inline platform::Ref<platform::UiSlider> addSlider(platform::Node& n) {
  return n.add<platform::UiSlider>().ref<platform::UiSlider>();
}
inline platform::Ref<platform::Sprite> addSprite(platform::Node& n) { return n.add<platform::Sprite>().ref<platform::Sprite>(); }
inline platform::Ref<platform::ParticleEffect> addEffect(platform::Node& n) {
  return n.add<platform::ParticleEffect>().ref<platform::ParticleEffect>();
}
inline bool playing(const platform::Ref<platform::ParticleEffect>& e) { return e.get() && e->isPlaying(); }
inline platform::Color colorOf(const platform::Ref<platform::Sprite>& s) { return s->color; }
inline std::string materialOf(const platform::Ref<platform::Sprite>& s) { return s->material; }
// Floors are about one unit across at their scale of 0.065. Both meet what the game's
// floors and shots meet.
inline void addFloorTrigger(platform::Node& n) {
  n.add<platform::BoxCollider>(platform::Vec2{15.0f, 15.0f}, true).setFilter(game::contact::kFloorFilter);
}
inline void addBallTrigger(platform::Node& n) {
  n.add<platform::BoxCollider>(platform::Vec2{0.2f, 0.2f}, true).setFilter(game::contact::kShotFilter);
}
// A collider to hand to a floor's contact steps directly.
inline platform::Collider* probeCollider(platform::Node& n) {
  if (auto* c = n.get<platform::Collider>()) return c;
  return &n.add<platform::BoxCollider>(platform::Vec2{0.2f, 0.2f}, true);
}
// A bare damage pop-up: the number on a text of its own.
inline platform::Template popupTemplate() {
  return {"Popup", [](platform::Node& n) {
            auto& text = n.add<platform::UiText>();
            n.add<game::DamagePopup>().damageText = text.ref<platform::UiText>();
          }};
}
inline int popupNumber(platform::Node& popup) { return std::stoi(popup.get<game::DamagePopup>()->damageText->text()); }

}  // namespace towers_test

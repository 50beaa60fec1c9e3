// The few engine widgets the towers touch (health sliders, sprites, particle effects,
// sound sources, trigger contacts, fill images, rectangles), reached through one small set
// of calls. Every call takes a weak reference and does nothing when its target has gone.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <memory>
#include <string>

namespace platform {
class UiSlider;
class Sprite;
class ParticleEffect;
class SoundSource;
struct SoundClip;
class Collider;
class Node;
class UiImage;
class UiRect;
}  // namespace platform

namespace game::widgets {

// The slider's value, 0 without a slider.
float sliderValue(const platform::Ref<platform::UiSlider>& slider);
void setSliderValue(const platform::Ref<platform::UiSlider>& slider, float value);
void setSliderRange(const platform::Ref<platform::UiSlider>& slider, float maxValue);
void setColor(const platform::Ref<platform::Sprite>& sprite, platform::Color color);
// White without a sprite.
platform::Color colorOf(const platform::Ref<platform::Sprite>& sprite);
void setMaterial(const platform::Ref<platform::Sprite>& sprite, const std::string& material);
void play(const platform::Ref<platform::ParticleEffect>& effect);
// Shows the effect's node (an explosion that plays when it appears).
void activate(const platform::Ref<platform::ParticleEffect>& effect);
platform::Node* effectNode(const platform::Ref<platform::ParticleEffect>& effect);
void playClip(const platform::Ref<platform::SoundSource>& source, const std::string& clip);
platform::Node& colliderNode(platform::Collider& collider);
void setFill(const platform::Ref<platform::UiImage>& image, float amount);
// Width of the rectangle in reference pixels (0 without one).
float rectWidth(const platform::Ref<platform::UiRect>& rect);
// Sound clips by name, for the boxes' PreFire and Fireclip. A name without a registered
// clip plays nothing.
void registerClip(std::shared_ptr<const platform::SoundClip> clip);

}  // namespace game::widgets

// The engine objects the towers and the weapon boxes touch (health sliders, sprites,
// particle effects, sound sources, bodies, beam lines, trigger contacts, fill images,
// rectangles, the camera shake), reached through one small set of calls. Every call takes a
// weak reference that may have gone and does nothing when its target has, so that every
// caller reads "absent: skip" in one place.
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
class PhysicsBody;
class BeamLine;
class Collider;
class Node;
class UiImage;
class UiRect;
}  // namespace platform

namespace game::widgets {

// --- health sliders ---
// The slider's value, 0 without a slider.
float sliderValue(const platform::Ref<platform::UiSlider>& slider);
void setSliderValue(const platform::Ref<platform::UiSlider>& slider, float value);
void setSliderRange(const platform::Ref<platform::UiSlider>& slider, float maxValue);

// --- sprites ---
void setColor(const platform::Ref<platform::Sprite>& sprite, platform::Color color);
// White without a sprite.
platform::Color colorOf(const platform::Ref<platform::Sprite>& sprite);
void setMaterial(const platform::Ref<platform::Sprite>& sprite, const std::string& material);
void show(const platform::Ref<platform::Sprite>& sprite, bool visible);
[[nodiscard]] bool visible(const platform::Ref<platform::Sprite>& sprite);

// --- particle effects ---
void play(const platform::Ref<platform::ParticleEffect>& effect);
void stop(const platform::Ref<platform::ParticleEffect>& effect);
// Shows the effect's node (an explosion that plays when it appears).
void activate(const platform::Ref<platform::ParticleEffect>& effect);
[[nodiscard]] platform::Node* nodeOf(const platform::Ref<platform::ParticleEffect>& effect);

// --- sounds ---
void play(const platform::Ref<platform::SoundSource>& sound);
void stop(const platform::Ref<platform::SoundSource>& sound);
void playClip(const platform::Ref<platform::SoundSource>& source, const std::string& clip);
// Sound clips by name, for the boxes' PreFire and Fireclip. A name without a registered
// clip plays nothing.
void registerClip(std::shared_ptr<const platform::SoundClip> clip);

// --- bodies and trigger contacts ---
enum class BodyKind { Static, Kinematic, Dynamic };
void setKind(const platform::Ref<platform::PhysicsBody>& body, BodyKind kind);
void setVelocity(const platform::Ref<platform::PhysicsBody>& body, platform::Vec2 velocity);
void applyImpulse(const platform::Ref<platform::PhysicsBody>& body, platform::Vec2 impulse);
[[nodiscard]] platform::Node* nodeOf(const platform::Ref<platform::PhysicsBody>& body);
// |world gravity y x the body's gravity scale|; 0 without a body.
[[nodiscard]] float gravityOf(const platform::Ref<platform::PhysicsBody>& body);
platform::Node& colliderNode(platform::Collider& collider);

// --- beam lines: points are in the line's own (node-local) coordinates ---
[[nodiscard]] platform::Vec3 beamPoint(const platform::Ref<platform::BeamLine>& line, int index);
void setBeamPoint(const platform::Ref<platform::BeamLine>& line, int index, platform::Vec3 p);
void showBeam(const platform::Ref<platform::BeamLine>& line, bool visible);

// --- fill images and rectangles ---
[[nodiscard]] float fill(const platform::Ref<platform::UiImage>& image);
void setFill(const platform::Ref<platform::UiImage>& image, float amount);
// Width of the rectangle in reference pixels (0 without one).
float rectWidth(const platform::Ref<platform::UiRect>& rect);

// --- the camera shake, when the scene has one ---
void lowShake();
void mediumShake();

}  // namespace game::widgets

// Small helpers shared by the weapon boxes: the engine objects they touch (effects, sprites,
// bodies, beam lines, sounds) through weak references that may have gone, so that every
// caller reads "absent: skip" in one place, and the hand-over of the turn.
#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {
class Node;
class ParticleEffect;
class Sprite;
class PhysicsBody;
class BeamLine;
class SoundSource;
class UiImage;
}  // namespace platform

namespace game {
class CommonDetailsBox;
}

namespace game::fx {

void play(const platform::Ref<platform::ParticleEffect>& effect);
void stop(const platform::Ref<platform::ParticleEffect>& effect);
[[nodiscard]] platform::Node* nodeOf(const platform::Ref<platform::ParticleEffect>& effect);

void show(const platform::Ref<platform::Sprite>& sprite, bool visible);
[[nodiscard]] bool visible(const platform::Ref<platform::Sprite>& sprite);

void stop(const platform::Ref<platform::SoundSource>& sound);
void play(const platform::Ref<platform::SoundSource>& sound);

enum class BodyKind { Static, Kinematic, Dynamic };
void setKind(const platform::Ref<platform::PhysicsBody>& body, BodyKind kind);
void setVelocity(const platform::Ref<platform::PhysicsBody>& body, platform::Vec2 velocity);
void applyImpulse(const platform::Ref<platform::PhysicsBody>& body, platform::Vec2 impulse);
[[nodiscard]] platform::Node* nodeOf(const platform::Ref<platform::PhysicsBody>& body);
// |world gravity y x the body's gravity scale|; 0 without a body.
[[nodiscard]] float gravityOf(const platform::Ref<platform::PhysicsBody>& body);

// Beam line points are in the line's own (node-local) coordinates.
[[nodiscard]] platform::Vec3 beamPoint(const platform::Ref<platform::BeamLine>& line, int index);
void setBeamPoint(const platform::Ref<platform::BeamLine>& line, int index, platform::Vec3 p);
void showBeam(const platform::Ref<platform::BeamLine>& line, bool visible);

[[nodiscard]] float fill(const platform::Ref<platform::UiImage>& image);
void setFill(const platform::Ref<platform::UiImage>& image, float amount);

// A box destroyed in play in the middle of its attack (hit by shots still flying from the
// other side) would never reach its hand-over, and the match would wait for ever: it pays
// the turn it owes from its destruction step instead. `owed` counts the attacks under way;
// nothing is paid when the box goes with its scene (it is still in its tower's list then).
void settleOwedHandOver(const CommonDetailsBox& box, int& owed);

void lowShake();
void mediumShake();

}  // namespace game::fx

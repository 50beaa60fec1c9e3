// Building blocks shared by the weapon box and projectile templates: the floor frame every
// box has (body picture, trigger area, health bar, effects, sound) and small makers for
// parts, effects and colliders. All sizes are in box units (a floor is built at scale
// 0.065: see tuning/weapons.h) unless a name says "world".
#pragma once

#include "platform/core/math.h"
#include "platform/draw/particle_effect.h"

#include <string>

namespace platform {
class Node;
class Sprite;
}  // namespace platform

namespace game {
class CommonDetailsBox;
}

namespace scenes::boxparts {

struct FrameLook {
  std::string image;  // the box's silhouette, "box/mortar" ...
  int boxNumber = 0;
  int totalHealth = 100;
  std::string preFireClip;  // clip names of the synthesised sounds
  std::string fireClip;
  bool isEnemy = false;
};

// The side colour of a floor body, and the lighter tint of its projectiles.
platform::Color sideColor(bool isEnemy);
platform::Color sideLight(bool isEnemy);

// Gives the root its trigger area, body picture, health bar, landing dust, shock sparks,
// explosion, sound source and turn highlight, and fills the matching fields of `box`.
void buildFrame(platform::Node& root, game::CommonDetailsBox& box, const FrameLook& look);

// A child node with a sprite.
platform::Node& part(platform::Node& parent, const std::string& name, platform::Vec3 localPosition,
                     const std::string& image, platform::Vec2 size, platform::Color color, int sortingOrder = 2);

// A moving part (a "part/barrel" picture in its natural white) that also blinks when the
// floor is hit: it joins the box's spriteRenderers.
platform::Node& addBlinkPart(game::CommonDetailsBox& box, platform::Node& parent, const std::string& name,
                             platform::Vec3 localPosition, platform::Vec2 size);

enum class Fx {
  MuzzleFlash,  // short burst of sparks
  Trail,        // smoke behind a projectile, looping
  Impact,       // burst where a projectile hits
  Charge,       // sparks gathering before a beam
  Beam,         // glow while a beam burns, looping
  Flame,        // the flame jet, looping
  Electric,     // shock sparks on a floor
  Dust,         // a floor landing after a shift
  Explosion,    // a floor destroyed (plays when its node is activated)
};

// A child node with a particle effect of that kind (world-unit sizes), coloured `color`.
platform::ParticleEffect& effect(platform::Node& parent, const std::string& name, platform::Vec3 localPosition,
                                 Fx kind, platform::Color color);

}  // namespace scenes::boxparts

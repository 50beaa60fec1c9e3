// Building blocks of the ground-unit and drone-hive templates: the scaled root with its
// trigger area, the side-coloured hull, wheels, the health slider and the sound sources.
// Sizes are in unit-local units (tuning::units::kUnitScale world units each).
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <string>
#include <string_view>

namespace platform {
class Node;
class SoundSource;
class UiSlider;
}  // namespace platform

namespace scenes::unitparts {

// Scales the root and gives it its trigger area of `size` around `center`.
void setUpRoot(platform::Node& root, platform::Vec2 size, platform::Vec2 center = {0, 0});

// A wheel with spokes, so that its spin shows.
platform::Node& wheel(platform::Node& parent, const std::string& name, platform::Vec2 at, float radius);

// A health slider floating at `at`, `width` local units wide, full at `maxHealth`.
platform::Ref<platform::UiSlider> healthBar(platform::Node& root, platform::Vec2 at, float width, float maxHealth);

// A sound source on its own child node with the named synthesised clip.
platform::Ref<platform::SoundSource> sound(platform::Node& root, const std::string& name, std::string_view clip,
                                           bool loop = false);

// The side colour of a unit's hull, and a lighter tint for its shots.
platform::Color hullColor(bool isEnemy);
platform::Color shotColor(bool isEnemy);

}  // namespace scenes::unitparts

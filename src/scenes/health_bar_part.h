// The small world-space health bar that floats over a box or a unit.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {
class Node;
class UiSlider;
}  // namespace platform

namespace scenes {

// A slider of `barSize` reference pixels (a tenth of a local unit each) at `at` under `parent`,
// outlined and full at `maxHealth`.
platform::Ref<platform::UiSlider> floatingHealthBar(platform::Node& parent, platform::Vec3 at, platform::Vec2 barSize,
                                                    float maxHealth);

}  // namespace scenes

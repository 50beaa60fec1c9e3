// The home settings' toggles for what no manager owns, each with its word: the first battle's
// hints ("Battle hints", on: they show in the next battle), the colour-blind palette ("Colour
// blind", on: blue and orange sides; the home screen is built again in the new colours) and
// the replay library ("Keep replays", on: every match is kept).
#pragma once

#include "platform/core/math.h"

namespace platform {
class Node;
class World;
}  // namespace platform

namespace scenes {

void addStoredToggles(platform::World& world, platform::Node& panel, platform::Vec2 hintsAt, platform::Vec2 paletteAt,
                      platform::Vec2 replaysAt);
// In a two-player match's menu: "Pass on", on: a cover between the turns names who plays next.
void addPassPhoneToggle(platform::World& world, platform::Node& parent, platform::Vec2 at);

}  // namespace scenes

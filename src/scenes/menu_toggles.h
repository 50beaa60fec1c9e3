// The sound, music and vibration toggles of the battle menu: the home screen's settings,
// with their words, in a row at height `y` of the menu: the buttons' centres 25 above it,
// their words reaching 100 below it.
#pragma once

namespace platform {
class Node;
class World;
}  // namespace platform

namespace scenes {

void addMenuToggles(platform::World& world, platform::Node& menu, float y);

}  // namespace scenes

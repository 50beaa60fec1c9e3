// The sound, music and vibration toggles of the battle menu: the home screen's settings,
// in a row at height `y` of the menu.
#pragma once

namespace platform {
class Node;
class World;
}  // namespace platform

namespace scenes {

void addMenuToggles(platform::World& world, platform::Node& menu, float y);

}  // namespace scenes

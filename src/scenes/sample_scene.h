#pragma once

namespace platform {
class World;
}

namespace scenes {

// A few nodes with a routine and a delayed call, to show the frame loop headless.
void buildSampleScene(platform::World& world);

}  // namespace scenes

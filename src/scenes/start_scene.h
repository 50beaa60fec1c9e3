#pragma once

namespace platform {
class World;
}

namespace scenes {

// The start scene (build index 0) starts the analytics service and hands over to the home
// scene after its first frame.
void buildStartScene(platform::World& world);

}  // namespace scenes

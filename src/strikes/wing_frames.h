// The wing animation that both drones run for as long as they exist: the body sprite
// shows frames[k], k advancing by one (modulo the frame count) every `interval` seconds.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <string>
#include <vector>

namespace platform {
class Sprite;
}

namespace game {

// Start it as a routine of the drone, so that it ends with the drone. No frames: it only
// waits. A zero interval advances once a frame instead of spinning.
platform::Routine flapWings(platform::Ref<platform::Sprite> body, std::vector<std::string> frames, float interval);

}  // namespace game

// Starting SDL's video and events, and asking whether a real display is there.
#pragma once

#include <string>

namespace platform::sdl {

// Starts the video subsystem (once; later calls return the first answer). False with the
// reason in `why` when SDL cannot start.
bool startVideo(std::string* why = nullptr);
// True when windows would appear on a real screen: video started and the driver is not
// one of SDL's virtual ones (dummy, offscreen).
bool hasDisplay(std::string* why = nullptr);

}  // namespace platform::sdl

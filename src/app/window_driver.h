// The windowed game and off-screen screenshots, both through the SDL back end.
#pragma once

#include "app/options.h"

namespace app {

// Opens the window on the home screen. Without a display it says so and plays a headless
// match instead.
int runWindow(const Options& options);
// Renders the frame at --at seconds into --screenshot and exits.
int runScreenshot(const Options& options);

}  // namespace app

// The windowed game and off-screen screenshots, both through the SDL back end.
#pragma once

#include "app/options.h"

namespace app {

// Opens the window on the home screen. Without a display it says so and plays a headless
// match instead.
int runWindow(const Options& options);
// Renders the frame at --at seconds into --screenshot and exits.
int runScreenshot(const Options& options);
// In a web page: the window fills the page's canvas and the browser runs the frames after this
// returns (see platform/sdl/browser_loop.h). Progress lives in the page's stored folder.
int runBrowser(const Options& options);

}  // namespace app

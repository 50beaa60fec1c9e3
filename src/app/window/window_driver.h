// The windowed game and off-screen screenshots, both through the SDL back end.
#pragma once

#include "app/program/options.h"

#include <string>

namespace platform {
class Engine;
}

namespace app {

// Opens the window on the home screen. Without a display it says so and plays a headless
// match instead.
int runWindow(const Options& options);
// --replay FILE in the window: the match plays again on screen at --speed, checked turn by
// turn as the headless check does (same line, same exit code), and stays on its result
// until the window is closed. Without a display the check runs headless.
int runReplayWindow(const Options& options);
// Renders the frame at --at seconds into --screenshot and exits.
int runScreenshot(const Options& options);
// Draws the engine's current frame off screen at width x height into a PNG file. False, with
// the reason, when there is no renderer in this build or the file cannot be written.
bool drawPng(platform::Engine& engine, int width, int height, const std::string& fontPath, const std::string& path,
             std::string* error);
// In a web page: the window fills the page's canvas and the browser runs the frames after this
// returns (see platform/sdl/browser_loop.h). Progress lives in the page's stored folder.
int runBrowser(const Options& options);

}  // namespace app

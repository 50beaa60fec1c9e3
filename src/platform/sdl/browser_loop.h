// The window's frame loop in a web page: the browser calls one frame step per animation frame
// (no blocking loop, no threads), and a hidden tab counts as a minimised window at once, while
// the page gets no frames.
//
// Implements: real frame time from the page clock (no game time while hidden), the hidden
// and shown tab handled when the browser reports it, the first drawn frame and each frame's
// update + draw time reported to the page (`Module.onFirstFrame`, `Module.frameMs`).
// Lacks: anything outside a browser build (elsewhere runInBrowser falls back to run()).
#pragma once

namespace platform {
class Engine;
}

namespace platform::sdl {

class GameWindow;
struct WindowHooks;

// Hands the frames to the browser and returns; the window, the engine and the hooks must
// live as long as the page. Elsewhere it runs the window's own loop until it closes.
void runInBrowser(GameWindow& window, Engine& engine, const WindowHooks& hooks);

}  // namespace platform::sdl

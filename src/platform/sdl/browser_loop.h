// The window's frame loop in a web page: the browser calls one frame step per animation frame
// (no blocking loop, no threads), and a hidden tab counts as a minimised window at once, while
// the page gets no frames.
//
// Implements: real frame time from the page clock (no game time while hidden), the hidden
// and shown tab handled when the browser reports it, the first drawn frame and each frame's
// update + draw time reported to the page (`Module.onFirstFrame`, `Module.frameMs`), the
// drawing resolution moved along its ladder by the frame times (drawing_scale.h).
// Lacks: anything outside a browser build (elsewhere runInBrowser falls back to run()).
#pragma once

#include <functional>

namespace platform {
class Engine;
}

namespace platform::sdl {

class GameWindow;
struct WindowHooks;

// Hands the frames to the browser and returns; the window, `shown` and the hooks must live
// as long as the page. Elsewhere it runs the window's own loop until it closes. `shown` names
// the engine on screen and is asked at every frame step (and for every visibility event), so
// a page can show another engine for a while (a replay beside the paused game) and switch
// back between frames.
void runInBrowser(GameWindow& window, const std::function<Engine&()>& shown, const WindowHooks& hooks);

}  // namespace platform::sdl

// Whether a window manager runs on the window's display. Fullscreen requests go to the
// window manager; with none (a bare X server, a kiosk), nobody carries them out, and the
// window keeps its size while SDL reports the display's.
//
// Implements: X11 (the _NET_SUPPORTING_WM_CHECK window on the root). Lacks: nothing is
// asked elsewhere; every other video driver counts as managed.
#pragma once

struct SDL_Window;

namespace platform::sdl {

bool hasWindowManager(SDL_Window* window);

}  // namespace platform::sdl

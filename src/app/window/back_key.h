// Escape / the phone's back key in a game engine: what the window and the page do with it.
#pragma once

namespace platform {
class Engine;
}

namespace app {

// Presses the first of the match canvas's NO (to "Leave this match?"), close-menu and pause
// buttons that is on screen; elsewhere it does nothing. The press runs the engine's game code, so it happens inside the
// engine's own world whichever engine is newest on the thread.
void pressBack(platform::Engine& engine);

}  // namespace app

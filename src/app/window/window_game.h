// The game in its window (native builds): the engine steps in the same fixed frames as a
// headless run, every match is recorded (--record's file, the replay library), and the
// result screens' "Watch replay" shows the match again in the same window. The game's
// statics are the process's, so a replay cannot run beside the game: the game engine is
// closed (its store saved), the replay plays in an engine of its own, and a new game engine
// opens on the home screen when the replay is left.
#pragma once

#include "app/program/options.h"

#include <string>

namespace platform {
class Engine;
}

namespace app {

// Runs until the window closes: 0, or 2 when the asked-for scene does not exist. -1 when no
// window could be opened (nothing has run then), with the reason in `error`.
int runGameWindow(const Options& options, std::string& error);

// Escape / the phone's back key: presses the first of the match canvas's close-menu and
// pause buttons that is on screen; elsewhere it does nothing.
void pressBack(platform::Engine& engine);

}  // namespace app

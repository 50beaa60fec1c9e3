// The game in its window (native builds): the engine steps in the same fixed frames as a
// headless run, every match is recorded (--record's file, the replay library), and the
// result screens' "Watch replay" shows the match again in the same window, in an engine of
// its own beside the game's, which waits on its result screen meanwhile
// (replay_beside_game.h).
#pragma once

#include "app/program/options.h"

#include <string>

namespace app {

// Runs until the window closes: 0, or 2 when the asked-for scene does not exist. -1 when no
// window could be opened (nothing has run then), with the reason in `error`.
int runGameWindow(const Options& options, std::string& error);

}  // namespace app

// Runs the game without a window: the virtual clock advances by a fixed frame time, the
// log goes to stdout with game-time stamps, and the battle can play itself.
#pragma once

#include "app/program/options.h"

#include <string>

namespace app {

int runHeadless(const Options& options);

// Without a window the game still shows what it does: a match that plays itself, on an
// in-memory store unless one was named. `why` opens the one line that says so.
int playHeadlessInstead(const Options& options, const std::string& why);

}  // namespace app

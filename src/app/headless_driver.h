// Runs the game without a window: the virtual clock advances by a fixed frame time, the
// log goes to stdout with game-time stamps, and the battle can play itself.
#pragma once

#include "app/options.h"

#include <string>

namespace platform {
class Engine;
struct EngineConfig;
}  // namespace platform

namespace app {

int runHeadless(const Options& options);

// Without a window the game still shows what it does: a match that plays itself, on an
// in-memory store unless one was named. `why` opens the one line that says so.
int playHeadlessInstead(const Options& options, const std::string& why);

// The engine set-up shared by the headless run, the window and screenshots: seed, store,
// assets, analytics file and the log sinks (stdout unless quiet, and --log FILE).
platform::EngineConfig makeEngineConfig(const Options& options);
void attachLogSinks(platform::Engine& engine, const Options& options);
// Empties the --log file once, as the program starts: every engine of the run adds to it.
void startLogFile(const Options& options);
// --level: the level of this run only, or, with --save-level, the saved level from now on.
// Call once the engine exists.
void applyLevelOption(const Options& options);

}  // namespace app

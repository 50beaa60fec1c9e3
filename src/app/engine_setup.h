// The engine set-up every way of running the game shares (the headless run, the window,
// screenshots, replays and the balance lab): seed, store, assets, analytics file, the log
// sinks and the run's level. It depends on the options alone, so each of those rooms
// includes it and none of them has to include another for it.
#pragma once

#include "app/program/options.h"

namespace platform {
class Engine;
struct EngineConfig;
}  // namespace platform

namespace app {

// Seed, store (with the notifications file beside it), assets folder and analytics file.
platform::EngineConfig makeEngineConfig(const Options& options);
// stdout unless quiet (errors still go to stderr), and --log FILE.
void attachLogSinks(platform::Engine& engine, const Options& options);
// Empties the --log file once, as the program starts: every engine of the run adds to it.
void startLogFile(const Options& options);
// --level: the level of this run only, or, with --save-level, the saved level from now on.
// Call once the engine exists.
void applyLevelOption(const Options& options);
// --enemy and --view: who plays the right tower and whose seat the screen is. After
// applyLevelOption (a two-player run's NEXT plays on from the level it began with).
void applySeatOptions(const Options& options);

}  // namespace app

// Where the program finds its data files and keeps the player's store.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/program/options.h"

namespace app {

// $STACKFIRE_ASSETS, then assets/ beside or above the executable, then the source tree's.
std::filesystem::path findAssetsDir();

// The store file a run uses: --store, else the user's data folder; empty with --memory-store.
std::filesystem::path storeFile(const Options& options);

// What keeps the run from starting, checked before any game time is spent: a store path
// that is not a store file, a screenshot, replay, statistics, log or analytics file that could not be
// written (one that is there and is not a regular file, say). std::nullopt when fine.
std::optional<std::string> pathProblem(const Options& options);

// The scheduled notifications that go with a store file: beside it, named after it
// ("store.json" -> "store.notifications.json"), so that a store named on the command line
// gets a file of its own and no other file is touched.
std::filesystem::path notificationsFileFor(const std::filesystem::path& storeFile);

// The window's log beside its store: "store.json" -> "store.log".
std::filesystem::path logFileFor(const std::filesystem::path& storeFile);

// A window run logs to the file beside its store (or to --log; with a store in memory and no
// --log, to the terminal as before), and the terminal then shows only warnings and errors.
// Says once where the file beside the store is.
// `options` is changed in place; a log file that cannot be written leaves the terminal as it was.
void sendWindowLogBesideStore(Options& options);

}  // namespace app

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

}  // namespace app

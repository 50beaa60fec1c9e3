// Where the program finds its data files and keeps the player's store.
#pragma once

#include <filesystem>

namespace app {

// $STACKFIRE_ASSETS, then assets/ beside or above the executable, then the source tree's.
std::filesystem::path findAssetsDir();

}  // namespace app

// The recordings the game keeps by itself: the last kKept matches, in a folder of the user's
// data folder. Only files named as the library names them ("match-<number>.json") that hold
// a replay are ever deleted; anything else in the folder is left alone.
#pragma once

#include "app/replay/replay_file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {
class Log;
}

namespace app {

// "replays" beside the store file.
[[nodiscard]] std::filesystem::path replayFolderFor(const std::filesystem::path& storeFile);

class ReplayLibrary {
 public:
  static constexpr std::size_t kKept = 20;

  // `log` must outlive the library. Nothing is touched until keep().
  ReplayLibrary(std::filesystem::path folder, platform::Log& log) : folder_(std::move(folder)), log_(log) {}

  // Writes the replay as the next file (through a temporary file and a rename) and removes
  // the oldest of the library's files beyond kKept. The new file's path, or nothing (and one
  // log line) when it cannot be written.
  std::optional<std::filesystem::path> keep(const Replay& replay);

  // The library's files in the folder, oldest first.
  [[nodiscard]] std::vector<std::filesystem::path> files() const;

 private:
  std::filesystem::path folder_;
  platform::Log& log_;
};

}  // namespace app

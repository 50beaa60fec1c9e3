// The recordings the game keeps by itself: the last kKept matches, in a folder of the user's
// data folder. Only files named as the library names them ("match-<number>.json") that hold
// a replay carrying the library's marker are ever deleted, and the library's own unfinished
// temporary files once no write can still be making them; anything else in the folder is
// left alone. A link in the folder's place is not followed.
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

// The field, and its value, that the library adds to every file it writes: a file that only
// looks like one of its replays (a shared recording, a file named like them) is never deleted.
inline constexpr const char* kKeptByField = "keptBy";
inline constexpr const char* kKeptByLibrary = "replay library";

// A regular file of the library's name that parses as a replay and carries its marker.
[[nodiscard]] bool isKeptReplay(const std::filesystem::path& file);

// "replays" beside the store file.
[[nodiscard]] std::filesystem::path replayFolderFor(const std::filesystem::path& storeFile);

class ReplayLibrary {
 public:
  static constexpr std::size_t kKept = 20;
  // And at most this many bytes together, so that a run of long matches cannot fill a disk.
  static constexpr std::uintmax_t kMostBytes = 5u << 20;

  // `log` must outlive the library. Nothing is touched until keep().
  ReplayLibrary(std::filesystem::path folder, platform::Log& log) : folder_(std::move(folder)), log_(log) {}

  // Writes the replay as the next file (through a temporary file and a rename) and removes
  // the oldest of the library's files beyond kKept. The new file's path, or nothing (and one
  // log line) when it cannot be written.
  std::optional<std::filesystem::path> keep(const Replay& replay);

  // Deletes the oldest of the library's own replays, to give its space to the player's
  // progress. False when it holds none.
  bool removeOldest();

  // The files of the library's name in the folder, oldest first (none when the folder is a link).
  [[nodiscard]] std::vector<std::filesystem::path> files() const;

 private:
  // ".match-<number>.json.tmp-<pid>" left by a game killed while writing: its writer is gone,
  // or it is older than a minute. Another game's write in progress is neither.
  void removeAbandonedTemps();
  // The library's own replays (marked, regular files), oldest first.
  [[nodiscard]] std::vector<std::filesystem::path> ownReplays() const;

  std::filesystem::path folder_;
  platform::Log& log_;
};

}  // namespace app

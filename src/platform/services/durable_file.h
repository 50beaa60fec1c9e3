#pragma once

// Saving a file so that a crash or a power cut at any moment leaves either the old or the new
// content, never a mix: write a temporary file next to it, force it to the disk, rename it over
// the file, then sync the folder so the rename itself is kept.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Writes `data` to `path` and forces it to the disk. Returns the reason on failure; errno then
// still holds the cause (ENOSPC for a full disk), so a caller can tell what may help.
std::optional<std::string> writeDurably(const std::filesystem::path& path, const std::string& data);

// Replaces `file` with `data` through `temp` (removed again on failure). Returns the reason on
// failure (errno as above for a failed write); `file` is then unchanged.
std::optional<std::string> replaceDurably(const std::filesystem::path& file, const std::filesystem::path& temp,
                                          const std::string& data);

// errno's text, for the line about a call that just failed.
std::string lastSystemError();

// This process's temporary file for saving `file`: "<file>.tmp-<pid>", so that two processes
// never write, or delete, each other's.
std::filesystem::path tempFileFor(const std::filesystem::path& file);

// Removes the saves of `file` that never reached their rename ("<file>.tmp", as older games
// named them, and "<file>.tmp-<pid>"), regular files only, and returns what it removed. Only
// the holder of the file's lock may call it: another holder's save may be in flight.
std::vector<std::filesystem::path> removeUnfinishedSaves(const std::filesystem::path& file);

// The first free "<file>.corrupt-N": where a file that could not be read is kept.
std::filesystem::path nextAsidePath(const std::filesystem::path& file);

}  // namespace platform

// Reading a file whole, telling a failed read apart from the end of the file.
//
// A stream read stops at the first error as if the file had ended there, so a disk that fails
// half-way gives a short (or empty) text that looks like a damaged file; a reader that sets a
// damaged file aside and saves a fresh one would then replace the player's progress because
// of one bad sector. Every file the game reads goes through here, so an I/O error is reported
// as what it is and the caller leaves the file alone.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct WholeFile {
  std::optional<std::string> text;  // the whole content; std::nullopt when it could not be read
  std::string error;                // why not ("Input/output error", "No such file or directory")
};

WholeFile readWholeFile(const std::filesystem::path& path);

}  // namespace platform

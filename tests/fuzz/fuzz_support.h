// What the fuzz targets share: a check that ends the run where libFuzzer sees it, the rule for
// a line the game logs or prints about outside bytes, and a scratch folder per process.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/services/whole_file.h"

namespace fuzzing {

// An abort is a crash to libFuzzer: it keeps the input that caused it.
inline void require(bool condition) {
  if (!condition) std::abort();
}

// A line about outside bytes stays one short printable line, however hostile the bytes.
inline void requireOneShortLine(std::string_view text, std::size_t longest) {
  require(text.size() < longest);
  for (char c : text) require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
}

// The file's bytes, or an empty text where it cannot be read.
inline std::string readFile(const std::filesystem::path& file) { return platform::readWholeFile(file).text.value_or(""); }

// A folder of this process's own under the temp folder, made on first use.
inline const std::filesystem::path& scratchFolder(const std::string& name) {
  static const std::filesystem::path dir = [&name] {
    auto d = std::filesystem::temp_directory_path() / ("stackfire-fuzz-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace fuzzing

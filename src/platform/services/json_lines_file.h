// Appends one JSON value a line to a file: a record that a person, a script or `jq` can
// read while the program still runs.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

#include "platform/core/log.h"

namespace platform {

class JsonLinesFile {
 public:
  // Nothing is opened until the first append. `log` must outlive this object.
  JsonLinesFile(std::filesystem::path file, Log& log);

  // Opens, appends one line and closes, so several writers can share the file and a crash
  // loses nothing already written. On failure logs an error (once, until a write works
  // again) and returns false.
  bool append(const nlohmann::json& value);

  [[nodiscard]] const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  Log& log_;
  bool failing_ = false;
};

}  // namespace platform

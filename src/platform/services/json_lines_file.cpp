#include "platform/services/json_lines_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <utility>

namespace platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {}

bool JsonLinesFile::append(const nlohmann::json& value) {
  // Replacing bad UTF-8 keeps one odd id from throwing out of an analytics call.
  const std::string line = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line;
  out.flush();
  if (!out) {
    if (!failing_) log_.error(fmt::format("Cannot write to {}", file_.string()));
    failing_ = true;
    return false;
  }
  failing_ = false;
  return true;
}

}  // namespace platform

#include "platform/services/text_resources.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/services/whole_file.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Judged on the text itself, before any file is touched, so that a hostile name never
// reaches the file system.
bool isPlainRelativeName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
  for (const auto& part : fs::path(name)) {
    if (part == "..") return false;
  }
  return true;
}

bool isInside(const fs::path& candidate, const fs::path& root) {
  // Compared part by part: a plain string prefix would let "/data/assets-old" pass for
  // "/data/assets".
  auto [rootEnd, candidateAt] = std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
  return rootEnd == root.end();
}

}  // namespace

TextResources::TextResources(fs::path rootDir) : root_(std::move(rootDir)) {}

std::optional<std::string> TextResources::load(std::string_view name) const {
  if (!isPlainRelativeName(name)) return std::nullopt;

  std::error_code ec;
  const fs::path root = fs::weakly_canonical(root_, ec);
  if (ec) return std::nullopt;

  const std::string base(name);
  for (const std::string& candidateName : {base + ".json", base + ".txt", base}) {
    const fs::path candidate = root_ / candidateName;
    if (!fs::exists(candidate, ec)) continue;
    // The first file that exists decides: skipping a rejected one for the next suffix would
    // quietly load something other than what is there.
    const fs::path real = fs::weakly_canonical(candidate, ec);
    if (ec || !isInside(real, root) || real == root || !fs::is_regular_file(real, ec)) return std::nullopt;

    // A read that fails half-way is no file at all, never the first part of one.
    return readWholeFile(real).text;
  }
  return std::nullopt;
}

}  // namespace platform

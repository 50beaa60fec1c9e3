// Text resources (the level table and other data files) loaded by name from one folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TextResources {
 public:
  // `rootDir` need not exist yet; it is looked at on every load.
  explicit TextResources(std::filesystem::path rootDir);

  // The content of "<root>/<name>.json", "<root>/<name>.txt" or "<root>/<name>", the first
  // that exists. std::nullopt when none exists, it cannot be read, or the name would reach
  // outside the root (empty, absolute, "..", backslash, NUL, or a symbolic link that leads
  // out). Callers log their own text for a missing resource.
  [[nodiscard]] std::optional<std::string> load(std::string_view name) const;

  [[nodiscard]] const std::filesystem::path& rootDir() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace platform

#include "platform/services/file_key_value_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/services/json_mapping.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string lastSystemError() { return std::strerror(errno); }

// Writes `data` to `path` and forces it to the disk. Returns the reason on failure.
std::optional<std::string> writeDurably(const fs::path& path, const std::string& data) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fmt::format("cannot create {}: {}", path.string(), lastSystemError());
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string why = lastSystemError();
      ::close(fd);
      return fmt::format("cannot write {}: {}", path.string(), why);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    std::string why = lastSystemError();
    ::close(fd);
    return fmt::format("cannot flush {} to disk: {}", path.string(), why);
  }
  // close() can report a delayed write error (NFS, full disk); a lost error here would be a
  // silently lost save.
  if (::close(fd) != 0) return fmt::format("cannot close {}: {}", path.string(), lastSystemError());
  return std::nullopt;
}

// Makes the rename itself survive a power cut. Best effort: some file systems refuse to
// sync a folder, and the data are already safe in the file.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

std::optional<std::string> readWhole(const fs::path& path, std::string& why) {
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    why = errno != 0 ? lastSystemError() : "read error";
    return std::nullopt;
  }
  return std::move(text).str();
}

bool isValidUtf8(const std::string& key) {
  try {
    (void)json(key).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

}  // namespace

FileKeyValueStore::FileKeyValueStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) { load(); }

fs::path FileKeyValueStore::tempFile() const {
  fs::path tmp = file_;
  tmp += ".tmp";
  return tmp;
}

void FileKeyValueStore::load() {
  std::error_code ec;
  // A left-over temporary file is a save that never reached its rename; the real file still
  // holds the last complete save.
  if (fs::remove(tempFile(), ec)) {
    log_.warning(fmt::format("Key-value store {}: removed the unfinished save {}", file_.string(), tempFile().string()));
  }

  auto status = fs::status(file_, ec);
  if (status.type() == fs::file_type::not_found) return;
  if (ec) return setAside(ec.message());
  if (!fs::is_regular_file(status)) return setAside("it is not a regular file");

  std::string why;
  auto text = readWhole(file_, why);
  if (!text) return setAside(fmt::format("cannot read it: {}", why));

  json root;
  try {
    root = json::parse(*text);
  } catch (const json::exception& e) {
    return setAside(plainJsonMessage(e));
  }
  if (!root.is_object()) return setAside(fmt::format("expected an object, got {}", jsonKindName(root)));

  for (const auto& [key, value] : root.items()) {
    const bool fits =
        (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<int>::max()) ||
        (value.is_number_integer() && !value.is_number_unsigned() &&
         value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
         value.get<std::int64_t>() <= std::numeric_limits<int>::max());
    if (!fits) {
      log_.warning(fmt::format("Key-value store {}: skipped \"{}\", its value {} is not a whole number in the int range",
                               file_.string(), key, value.dump()));
      continue;
    }
    values_[key] = static_cast<int>(value.get<std::int64_t>());
  }
}

void FileKeyValueStore::setAside(const std::string& reason) {
  fs::path aside;
  for (int n = 1;; ++n) {
    aside = file_;
    aside += fmt::format(".corrupt-{}", n);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(aside, ec))) break;
  }
  std::error_code ec;
  fs::rename(file_, aside, ec);
  if (ec) {
    mayReplaceFile_ = false;
    log_.error(fmt::format("Key-value store {} is damaged ({}) and could not be moved aside ({}); starting empty, "
                           "and it will not be saved over",
                           file_.string(), reason, ec.message()));
    return;
  }
  log_.error(fmt::format("Key-value store {} is damaged ({}); moved it to {} and started empty", file_.string(), reason,
                         aside.string()));
}

int FileKeyValueStore::getInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void FileKeyValueStore::setInt(const std::string& key, int value) { values_[key] = value; }

bool FileKeyValueStore::hasKey(const std::string& key) const { return values_.contains(key); }

void FileKeyValueStore::deleteKey(const std::string& key) { values_.erase(key); }

void FileKeyValueStore::deleteAll() { values_.clear(); }

bool FileKeyValueStore::save() {
  auto failed = [this](const std::string& why) {
    log_.error(fmt::format("Could not save the key-value store to {}: {}", file_.string(), why));
    return false;
  };
  if (!mayReplaceFile_) return failed("the damaged file there could not be moved aside, so it is kept");

  json root = json::object();
  for (const auto& [key, value] : values_) {
    // JSON text must be UTF-8; one stray key must not cost the player every other value.
    if (!isValidUtf8(key)) {
      log_.warning(fmt::format("Key-value store {}: not saving a key that is not UTF-8 text", file_.string()));
      continue;
    }
    root[key] = value;
  }
  const std::string text = root.dump(2) + "\n";

  const fs::path folder = file_.parent_path();
  std::error_code ec;
  if (!folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec) return failed(fmt::format("cannot create the folder {}: {}", folder.string(), ec.message()));
  }
  if (auto why = writeDurably(tempFile(), text)) {
    fs::remove(tempFile(), ec);
    return failed(*why);
  }
  fs::rename(tempFile(), file_, ec);
  if (ec) {
    std::string why = ec.message();
    fs::remove(tempFile(), ec);
    return failed(fmt::format("cannot replace the file: {}", why));
  }
  syncFolder(folder);
  return true;
}

fs::path defaultStorePath() {
  // XDG asks to ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "stackfire" / "store.json";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / "stackfire" / "store.json";
  }
  return fs::path(".") / "stackfire-store.json";
}

}  // namespace platform

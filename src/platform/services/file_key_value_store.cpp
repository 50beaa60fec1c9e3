#include "platform/services/file_key_value_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/core/log_text.h"
#include "platform/services/durable_file.h"
#include "platform/services/json_mapping.h"
#include "platform/services/store_lock.h"
#include "platform/services/whole_file.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A file with thousands of wrong values would otherwise log thousands of lines.
constexpr int kSkippedValuesLogged = 20;

// Relies on `dump()` throwing `type_error` for a string that is not UTF-8. Asking key by key lets
// `save()` drop one bad key; the same throw while dumping the whole object would lose the save.
bool isValidUtf8(const std::string& key) {
  try {
    (void)json(key).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

// Gives the value when it is a whole number that fits an int. The unsigned case must come first,
// because `is_number_integer()` is true for unsigned numbers too, and 18446744073709551615 read as
// int64 would become -1 and pass. 3000000000 is above 2147483647 and is refused; 5.0 is a float to
// the parser and is refused as well.
std::optional<int> asInt(const json& value) {
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
    return std::nullopt;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
  }
  return std::nullopt;
}

std::string_view typeName(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a pipe";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    default: return "not a regular file";
  }
}

// Where `file` leads when it is a link, followed hop by hop rather than through canonical():
// a link to a file not made yet (a store the first save creates) leads there too, so that
// the save writes the target and the link stays a link.
fs::path linkTarget(fs::path file) {
  constexpr int kMostHops = 40;  // the system's own bound; a loop is refused before this
  std::error_code ec;
  for (int hop = 0; hop < kMostHops && fs::is_symlink(fs::symlink_status(file, ec)); ++hop) {
    fs::path target = fs::read_symlink(file, ec);
    if (ec) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file;
}

}  // namespace

std::optional<std::string> storePathProblem(const fs::path& file) {
  if (file.empty()) return "no file named";
  std::error_code ec;
  const auto status = fs::status(file, ec);  // follows links: a link to a file is that file
  // Tested before `ec`, which a missing file may set too: a store that does not exist yet is no
  // problem.
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  if (ec) return fmt::format("cannot look at it: {}", ec.message());
  if (status.type() == fs::file_type::regular) return std::nullopt;
  return fmt::format("it is {}, not a store file", typeName(status.type()));
}

FileKeyValueStore::FileKeyValueStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) {
  if (auto problem = storePathProblem(file_)) {
    // Callers check first; this keeps whatever is there safe if one does not.
    mayReplaceFile_ = false;
    log_.error(fmt::format("Key-value store {} cannot be used ({}); it is left alone and nothing will be saved",
                           name(), *problem));
    return;
  }
  // Saves go to the file that a link points to; renaming over the link would cut it.
  file_ = linkTarget(file_);
  lock();
  if (!inUse_) removeUnfinishedSaves();
  load();
}

FileKeyValueStore::~FileKeyValueStore() {
  // -1 means there is no lock to give back: the path was refused, locking failed, or another game
  // has the store.
  if (lockFd_ < 0) return;
  fs::path lockFile = file_;
  lockFile += ".lock";
  unlockStore(lockFd_, lockFile);
  ::close(lockFd_);  // also lets go of the kernel's lock
}

std::string FileKeyValueStore::name() const { return shortenForLog(file_.string()); }

fs::path FileKeyValueStore::tempFile() const { return tempFileFor(file_); }

// Ends in one of three states: `lockFd_` is open and the lock held; `lockFd_` is -1 and `inUse_`
// is set because another game has it; or `lockFd_` is -1 and `inUse_` false because locking failed
// for another reason, and the store then goes on without a lock.
void FileKeyValueStore::lock() {
  std::error_code ec;
  if (const fs::path folder = file_.parent_path(); !folder.empty()) fs::create_directories(folder, ec);
  fs::path lockFile = file_;
  lockFile += ".lock";
  lockFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) {
    // A read-only folder: the saves will fail and say so; reading needs no lock.
    log_.warning(fmt::format("Key-value store {}: cannot open the lock file: {}", name(), lastSystemError()));
    return;
  }
  if (!tryLockStore(lockFd_, lockFile)) {
    // `errno` still comes from `tryLockStore`, so no other call may be put between the two.
    if (errno == EWOULDBLOCK) {
      inUse_ = true;
      log_.error(fmt::format("Key-value store {} is in use by another running game; this run keeps its progress "
                             "in memory only",
                             name()));
    } else {
      log_.warning(fmt::format("Key-value store {}: cannot lock it: {}", name(), lastSystemError()));
    }
    ::close(lockFd_);
    lockFd_ = -1;
    return;
  }
}

void FileKeyValueStore::removeUnfinishedSaves() {
  // Only the lock holder saves, so none of them is in progress.
  for (const fs::path& removed : platform::removeUnfinishedSaves(file_)) {
    log_.warning(
        fmt::format("Key-value store {}: removed the unfinished save {}", name(), shortenForLog(removed.string())));
  }
}

void FileKeyValueStore::load() {
  std::error_code ec;
  const auto status = fs::status(file_, ec);
  if (status.type() == fs::file_type::not_found) return;

  auto [text, why] = readWholeFile(file_);
  if (!text) {
    // Unreadable is not damaged (a permission, a failing disk): keep the file as it is.
    mayReplaceFile_ = false;
    log_.error(fmt::format("Key-value store {} cannot be read ({}); starting empty, and it will not be saved over",
                           name(), why));
    return;
  }

  auto parsed = parseJson(*text);
  std::string damage;
  if (auto* error = std::get_if<MappingError>(&parsed)) {
    damage = error->text();
  } else if (!std::get<json>(parsed).is_object()) {
    damage = fmt::format("expected an object, got {}", jsonKindName(std::get<json>(parsed)));
  }
  if (!damage.empty()) {
    if (inUse_) {
      log_.error(fmt::format("Key-value store {} is damaged ({}); starting empty", name(), shortenForLog(damage)));
      return;
    }
    return setAside(shortenForLog(damage));
  }

  int skipped = 0;
  for (const auto& item : std::get<json>(parsed).items()) {
    if (auto value = asInt(item.value())) {
      values_[item.key()] = *value;
      continue;
    }
    if (++skipped <= kSkippedValuesLogged) {
      log_.warning(fmt::format("Key-value store {}: skipped {}, its value {} is not a whole number in the int range",
                               name(), quoteForLog(item.key()), shortenForLog(item.value().dump())));
    }
  }
  if (skipped > kSkippedValuesLogged) {
    log_.warning(fmt::format("Key-value store {}: skipped {} more values of the same kind", name(),
                             skipped - kSkippedValuesLogged));
  }
  skippedValues_ = skipped > 0;
}

// After the rename the path is free and the next save creates a new file. If the rename fails, the
// damaged file is still there, so saving is switched off.
void FileKeyValueStore::setAside(const std::string& reason) {
  const fs::path aside = nextAsidePath(file_);
  std::error_code ec;
  fs::rename(file_, aside, ec);
  if (ec) {
    mayReplaceFile_ = false;
    log_.error(fmt::format("Key-value store {} is damaged ({}) and could not be moved aside ({}); starting empty, "
                           "and it will not be saved over",
                           name(), reason, ec.message()));
    return;
  }
  log_.error(fmt::format("Key-value store {} is damaged ({}); moved it to {} and started empty", name(), reason,
                         shortenForLog(aside.string())));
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
    log_.error(fmt::format("Could not save the key-value store to {}: {}", name(), why));
    lastSaveFailed_ = true;
    return false;
  };
  lastSaveFailed_ = false;
  if (inUse_) return true;
  if (!mayReplaceFile_) return failed("the file there is kept as it is");

  json root = json::object();
  for (const auto& [key, value] : values_) {
    // JSON text must be UTF-8; one stray key must not cost the player every other value.
    if (!isValidUtf8(key)) {
      log_.warning(fmt::format("Key-value store {}: not saving a key that is not UTF-8 text", name()));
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
  if (skippedValues_) {
    // The values the store could not read are still in the file: keep them before it is
    // replaced, as for a damaged file.
    const fs::path aside = nextAsidePath(file_);
    fs::copy_file(file_, aside, fs::copy_options::none, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
      return failed(fmt::format("cannot keep a copy of the values it could not read ({})", ec.message()));
    }
    if (!ec) {
      log_.warning(fmt::format("Key-value store {} held values that could not be read; kept a copy at {} before "
                               "saving over it",
                               name(), shortenForLog(aside.string())));
    }
    skippedValues_ = false;
  }
  // A full disk: as long as the game can give up space of its own, the save is tried again.
  // errno is read at once, before the freer runs.
  constexpr int kMostFrees = 64;
  std::optional<std::string> why;
  for (int frees = 0;; ++frees) {
    why = replaceDurably(file_, tempFile(), text);
    if (!why || errno != ENOSPC || !freeSpace_ || frees == kMostFrees || !freeSpace_()) break;
  }
  if (why) return failed(*why);
  return true;
}

fs::path defaultStorePath() {
  // XDG asks to ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "stackfire" / "store.json";
  }
  // An empty variable counts as unset here and above.
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / "stackfire" / "store.json";
  }
  return fs::path(".") / "stackfire-store.json";
}

}  // namespace platform

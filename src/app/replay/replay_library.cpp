#include "app/replay/replay_library.h"

#include "platform/core/log.h"
#include "platform/core/log_text.h"
#include "platform/services/durable_file.h"
#include "platform/services/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <fstream>
#include <string>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

// Writes `text` to a new file at `path`; fails (errno EEXIST) rather than replace a name that
// is there.
bool createExclusive(const fs::path& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  if (!written) {
    std::error_code ec;
    fs::remove(path, ec);
  }
  return written;
}

// The number in "match-<number>.json", or nothing for any other name.
std::optional<long> numberOf(const fs::path& file) {
  const std::string name = file.filename().string();
  constexpr std::string_view prefix = "match-", suffix = ".json";
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
    return std::nullopt;
  const std::string_view digits(name.data() + prefix.size(), name.size() - prefix.size() - suffix.size());
  long n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size() || n < 0) return std::nullopt;
  return n;
}

// The writer's process id in ".match-<number>.json.tmp-<pid>", or nothing for any other name.
std::optional<long> tempWriterOf(const fs::path& file) {
  const std::string name = file.filename().string();
  constexpr std::string_view tag = ".json.tmp-";
  const std::size_t at = name.find(tag);
  // Between the dot and the tag's ".tmp-" stands the name of the file being written.
  constexpr std::size_t json = std::string_view(".json").size();
  if (!name.starts_with(".") || at == std::string::npos || !numberOf(name.substr(1, at - 1 + json))) return std::nullopt;
  const std::string_view digits(name.data() + at + tag.size(), name.size() - at - tag.size());
  long pid = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || pid <= 0) return std::nullopt;
  return pid;
}

// A temporary file whose write cannot still be going on: its writer is gone, or it is older
// than any write takes (its pid may have been given to another process since).
bool isAbandoned(const fs::path& file, long pid) {
  std::error_code ec;
  const auto written = fs::last_write_time(file, ec);
  if (!ec && fs::file_time_type::clock::now() - written > std::chrono::minutes(1)) return true;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

bool isKeptReplay(const fs::path& file) {
  std::error_code ec;
  if (fs::symlink_status(file, ec).type() != fs::file_type::regular || !numberOf(file)) return false;
  const auto size = fs::file_size(file, ec);
  if (ec || size > (64u << 20)) return false;
  const platform::WholeFile whole = platform::readWholeFile(file);
  if (!whole.text || !parseReplay(*whole.text).replay) return false;
  const auto doc = nlohmann::json::parse(*whole.text, nullptr, false);
  const auto marker = doc.find(kKeptByField);
  return marker != doc.end() && marker->is_string() && marker->get<std::string>() == kKeptByLibrary;
}

fs::path replayFolderFor(const fs::path& storeFile) { return storeFile.parent_path() / "replays"; }

std::vector<fs::path> ReplayLibrary::files() const {
  std::vector<std::pair<long, fs::path>> found;
  std::error_code ec;
  // A link in the folder's place leads somewhere the game never made: nothing there is its own.
  if (fs::is_symlink(fs::symlink_status(folder_, ec))) return {};
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const auto n = numberOf(it->path());
    // A link or a folder of that name is not a file the game wrote.
    if (n && it->symlink_status(ec).type() == fs::file_type::regular) found.emplace_back(*n, it->path());
  }
  std::sort(found.begin(), found.end());
  std::vector<fs::path> out;
  for (auto& [n, path] : found) out.push_back(std::move(path));
  return out;
}

std::vector<fs::path> ReplayLibrary::ownReplays() const {
  std::vector<fs::path> own;
  for (fs::path& f : files())
    if (isKeptReplay(f)) own.push_back(std::move(f));
  return own;
}

bool ReplayLibrary::removeOldest() {
  std::error_code ec;
  for (const fs::path& f : ownReplays()) {
    if (fs::remove(f, ec)) {
      log_.warning(fmt::format("The disk is full: deleted the oldest kept replay {} to save the progress.",
                               platform::quoteForLog(f.filename().string())));
      return true;
    }
  }
  return false;
}

void ReplayLibrary::removeAbandonedTemps() {
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const auto pid = tempWriterOf(it->path());
    std::error_code gone;
    if (pid && it->symlink_status(gone).type() == fs::file_type::regular && isAbandoned(it->path(), *pid) &&
        fs::remove(it->path(), gone))
      ++removed;
  }
  if (removed > 0)
    log_.warning(fmt::format("Removed {} unfinished replay file{} from {}.", removed, removed == 1 ? "" : "s",
                             platform::quoteForLog(folder_.string())));
}

std::optional<fs::path> ReplayLibrary::keep(const Replay& replay) {
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(folder_, ec))) {
    log_.error(fmt::format("Cannot keep the replay: {} is a link, and the game keeps its replays only in a folder "
                           "of its own.",
                           platform::quoteForLog(folder_.string())));
    return std::nullopt;
  }
  fs::create_directories(folder_, ec);
  if (ec || !fs::is_directory(folder_, ec)) {
    log_.error(fmt::format("Cannot keep the replay: the folder {} cannot be made.", platform::quoteForLog(folder_.string())));
    return std::nullopt;
  }
  removeAbandonedTemps();
  // After the highest number of any name of the library's form, so that no file, link or
  // folder already there is ever written over.
  long next = 1;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    if (const auto n = numberOf(it->path())) next = std::max(next, *n + 1);
  const fs::path temp = folder_ / fmt::format(".match-{:06}.json.tmp-{}", next, ::getpid());
  nlohmann::json doc = nlohmann::json::parse(writeReplay(replay));
  doc[kKeptByField] = kKeptByLibrary;
  const std::string text = doc.dump(1) + "\n";
  // On the disk before it gets its name: a replay that is there is a whole one.
  if (const auto why = platform::writeDurably(temp, text)) {
    fs::remove(temp, ec);
    log_.error(fmt::format("Cannot keep the replay: {}.", platform::shortenForLog(*why, 2 * platform::kLogQuoteLimit)));
    return std::nullopt;
  }
  // A hard link never replaces a name that is there (another game may be keeping its
  // replay at the same moment): the next number is tried instead.
  fs::path file;
  for (int tries = 0; tries < 16 && file.empty(); ++tries, ++next) {
    const fs::path candidate = folder_ / fmt::format("match-{:06}.json", next);
    if (::link(temp.c_str(), candidate.c_str()) == 0) {
      file = candidate;
    } else if (errno != EEXIST && createExclusive(candidate, text)) {
      file = candidate;  // a file system without hard links (the browser's)
    }
  }
  fs::remove(temp, ec);
  if (file.empty()) {
    log_.error(fmt::format("Cannot keep the replay in {}.", platform::quoteForLog(folder_.string())));
    return std::nullopt;
  }
  // The oldest go first, beyond the count or the size; the new one stays. A file of the
  // library's name that is not a replay it wrote (no marker, or not a replay at all) is
  // somebody else's: it is left, and does not count.
  const std::vector<fs::path> kept = ownReplays();
  std::uintmax_t bytes = 0;
  for (const fs::path& f : kept) {
    const auto size = fs::file_size(f, ec);
    bytes += ec ? 0 : size;
  }
  for (std::size_t i = 0; i + 1 < kept.size() && (kept.size() - i > kKept || bytes > kMostBytes); ++i) {
    const auto size = fs::file_size(kept[i], ec);
    if (fs::remove(kept[i], ec)) bytes -= std::min(bytes, size);
  }
  return file;
}

}  // namespace app

#include "app/replay/replay_library.h"

#include "platform/core/log.h"
#include "platform/core/log_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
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

}  // namespace

fs::path replayFolderFor(const fs::path& storeFile) { return storeFile.parent_path() / "replays"; }

std::vector<fs::path> ReplayLibrary::files() const {
  std::vector<std::pair<long, fs::path>> found;
  std::error_code ec;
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

std::optional<fs::path> ReplayLibrary::keep(const Replay& replay) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec || !fs::is_directory(folder_, ec)) {
    log_.error(fmt::format("Cannot keep the replay: the folder {} cannot be made.", platform::quoteForLog(folder_.string())));
    return std::nullopt;
  }
  std::vector<fs::path> kept = files();
  // After the highest number of any name of the library's form, so that no file, link or
  // folder already there is ever written over.
  long next = 1;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    if (const auto n = numberOf(it->path())) next = std::max(next, *n + 1);
  const fs::path temp = folder_ / fmt::format(".match-{:06}.json.tmp-{}", next, ::getpid());
  const std::string text = writeReplay(replay);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      fs::remove(temp, ec);
      log_.error(fmt::format("Cannot keep the replay in {}.", platform::quoteForLog(folder_.string())));
      return std::nullopt;
    }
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
  kept.push_back(file);
  // The oldest go first; a file of that name that holds no replay is somebody else's.
  for (std::size_t i = 0; i + kKept < kept.size(); ++i) {
    if (isReplayFile(kept[i].string())) fs::remove(kept[i], ec);
  }
  return file;
}

}  // namespace app

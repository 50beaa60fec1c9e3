/*
 * Writes through raw POSIX descriptors, because the data must be forced out with fsync() before
 * any rename. replaceDurably() runs the order that matters: writeDurably() on the temporary file,
 * rename, then syncFolder(). Failures come back as text. tempFileFor() and removeUnfinishedSaves()
 * share the ".tmp-<pid>" naming and must change together, or leftovers of a crash would stay.
 */
#include "platform/services/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::string lastSystemError() { return std::strerror(errno); }

namespace {

// Best effort: some file systems refuse to sync a folder, and the data are already safe in
// the file.
void syncFolder(const fs::path& folder) {
  // parent_path() of a bare file name is empty, which stands for the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> writeDurably(const fs::path& path, const std::string& data) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fmt::format("cannot create {}: {}", path.string(), lastSystemError());
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    // A signal came before anything was written, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // close() may change errno, so the cause is kept across it and put back for the caller.
      const int cause = errno;
      std::string why = lastSystemError();
      ::close(fd);
      errno = cause;
      return fmt::format("cannot write {}: {}", path.string(), why);
    }
    // write() may take only part: of 10000 bytes with 4096 taken, the next call asks for the other
    // 5904.
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const int cause = errno;
    std::string why = lastSystemError();
    ::close(fd);
    errno = cause;
    return fmt::format("cannot flush {} to disk: {}", path.string(), why);
  }
  // close() can report a delayed write error (NFS, full disk); a lost error here would be a
  // silently lost save.
  if (::close(fd) != 0) return fmt::format("cannot close {}: {}", path.string(), lastSystemError());
  return std::nullopt;
}

std::optional<std::string> replaceDurably(const fs::path& file, const fs::path& temp, const std::string& data) {
  std::error_code ec;
  if (auto why = writeDurably(temp, data)) {
    // The caller reads errno to tell a full disk from other causes, and the removal could
    // overwrite it.
    const int cause = errno;
    fs::remove(temp, ec);
    errno = cause;
    return why;
  }
  fs::rename(temp, file, ec);
  if (ec) {
    // Taken before the removal below reuses `ec`.
    std::string why = ec.message();
    fs::remove(temp, ec);
    return fmt::format("cannot replace the file: {}", why);
  }
  syncFolder(file.parent_path());
  return std::nullopt;
}

fs::path tempFileFor(const fs::path& file) {
  fs::path tmp = file;
  tmp += fmt::format(".tmp-{}", ::getpid());
  return tmp;
}

std::vector<fs::path> removeUnfinishedSaves(const fs::path& file) {
  // The real file still holds the last complete save.
  const std::string prefix = file.filename().string() + ".tmp";
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::vector<fs::path> removed;
  std::error_code ec;
  // increment(ec) reports an error where ++ would throw; the loop then ends with what was removed
  // so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (!entry.starts_with(prefix)) continue;
    const std::string rest = entry.substr(prefix.size());
    // ".tmp" or ".tmp-<pid>"; a user's "store.json.tmpl" is none of ours.
    if (!rest.empty() && (rest.size() < 2 || rest[0] != '-' || rest.find_first_not_of("0123456789", 1) != std::string::npos))
      continue;
    std::error_code gone;
    // symlink_status() does not follow links, so a link with a matching name stays.
    if (fs::is_regular_file(it->symlink_status(gone)) && fs::remove(it->path(), gone)) removed.push_back(it->path());
  }
  return removed;
}

fs::path nextAsidePath(const fs::path& file) {
  for (int n = 1;; ++n) {
    fs::path aside = file;
    aside += fmt::format(".corrupt-{}", n);
    std::error_code ec;
    // A dangling link counts as taken too.
    if (!fs::exists(fs::symlink_status(aside, ec))) return aside;
  }
}

}  // namespace platform

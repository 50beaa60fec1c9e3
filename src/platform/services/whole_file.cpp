/*
 * Reads through POSIX calls into a local string that reaches the result only at end of file, so a
 * failure half-way leaves no partial text.
 */
#include "platform/services/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

WholeFile readWholeFile(const std::filesystem::path& path) {
  WholeFile out;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    out.error = std::strerror(errno);
    return out;
  }
  std::string text;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved before close(), which may overwrite errno.
      out.error = std::strerror(errno);
      ::close(fd);
      return out;
    }
    if (n == 0) break;  // only a read that returns nothing is the end of the file
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // An empty file gives an empty string, not std::nullopt.
  out.text = std::move(text);
  return out;
}

}  // namespace platform

// Loaded with LD_PRELOAD by the fault tests: a read() of the file named by
// STACKFIRE_FAIL_READ gets its first half, and every read after that fails with EIO, as a
// disk with a bad sector half-way through the file would. The file itself stays as it is, so a test can check that
// nothing was set aside or saved over it.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {

using ReadCall = ssize_t (*)(int, void*, size_t);

bool isTheFailingFile(int fd) {
  const char* path = std::getenv("STACKFIRE_FAIL_READ");
  struct stat target{}, open{};
  if (!path || ::stat(path, &target) != 0 || ::fstat(fd, &open) != 0) return false;
  return target.st_dev == open.st_dev && target.st_ino == open.st_ino;
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
  static const auto next = reinterpret_cast<ReadCall>(::dlsym(RTLD_NEXT, "read"));
  if (!isTheFailingFile(fd)) return next(fd, buffer, count);
  // The first read gives the first half of the file (a short read, as read() may always
  // give); the next one fails, so the reader has part of the text and no end of file.
  if (::lseek(fd, 0, SEEK_CUR) == 0) {
    struct stat open{};
    if (::fstat(fd, &open) == 0 && open.st_size > 1) count = std::min(count, static_cast<size_t>(open.st_size / 2));
    return next(fd, buffer, count);
  }
  errno = EIO;
  return -1;
}

// Loaded with LD_PRELOAD by the file fault tests, to make one system call fail on one file as a
// failing disk would. STACKFIRE_FAIL_PATH names the file; STACKFIRE_FAIL_CALL the call:
//   read   — the first read of the file gets its first half, every read after that fails with
//            EIO (a bad sector half-way through);
//   write  — every write to a file whose path starts with STACKFIRE_FAIL_PATH fails with EIO
//            (the path is a prefix so the temp files a save writes first are caught too);
//   fsync  — the same for fsync;
//   rename — renaming anything onto a path that starts with STACKFIRE_FAIL_PATH fails with EIO.
// Every other call goes through untouched, so the test can check what the program made of it.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string_view failingCall() {
  const char* call = std::getenv("STACKFIRE_FAIL_CALL");
  return call ? call : "read";
}

bool startsWithTheFailingPath(std::string_view path) {
  const char* failing = std::getenv("STACKFIRE_FAIL_PATH");
  return failing && *failing && path.starts_with(failing);
}

// A path as the kernel would name it from here: relative paths are taken from the working folder.
std::string absolute(const char* path) {
  if (path[0] == '/') return path;
  char here[4096];
  return ::getcwd(here, sizeof here) ? std::string(here) + "/" + path : std::string(path);
}

bool isTheFailingFile(int fd) {
  const char* path = std::getenv("STACKFIRE_FAIL_PATH");
  struct stat target{}, open{};
  if (!path || ::stat(path, &target) != 0 || ::fstat(fd, &open) != 0) return false;
  return target.st_dev == open.st_dev && target.st_ino == open.st_ino;
}

// The path an open descriptor was opened by (its name now, as the kernel keeps it).
bool descriptorStartsWithTheFailingPath(int fd) {
  char name[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), name, sizeof name);
  return n > 0 && startsWithTheFailingPath(std::string_view(name, static_cast<std::size_t>(n)));
}

template <typename Call>
Call next(const char* name) {
  return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
  static const auto real = next<ssize_t (*)(int, void*, size_t)>("read");
  if (failingCall() != "read" || !isTheFailingFile(fd)) return real(fd, buffer, count);
  // The first read gives the first half of the file (a short read, as read() may always
  // give); the next one fails, so the reader has part of the text and no end of file.
  if (::lseek(fd, 0, SEEK_CUR) == 0) {
    struct stat open{};
    if (::fstat(fd, &open) == 0 && open.st_size > 1) count = std::min(count, static_cast<size_t>(open.st_size / 2));
    return real(fd, buffer, count);
  }
  errno = EIO;
  return -1;
}

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
  if (failingCall() != "write" || !descriptorStartsWithTheFailingPath(fd)) return real(fd, buffer, count);
  errno = EIO;
  return -1;
}

extern "C" int fsync(int fd) {
  static const auto real = next<int (*)(int)>("fsync");
  if (failingCall() != "fsync" || !descriptorStartsWithTheFailingPath(fd)) return real(fd);
  errno = EIO;
  return -1;
}

extern "C" int rename(const char* from, const char* to) {
  static const auto real = next<int (*)(const char*, const char*)>("rename");
  if (failingCall() != "rename" || !startsWithTheFailingPath(absolute(to))) return real(from, to);
  errno = EIO;
  return -1;
}

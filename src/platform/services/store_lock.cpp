#include "platform/services/store_lock.h"

#include <sys/file.h>

#include <cerrno>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <set>
#include <string>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

// Outside a page (the test programs under node) there is no second tab.
EM_JS(int, pageHoldsStore, (), { return Module['storeLockHeld'] === false ? 0 : 1; });

std::set<std::string>& heldLockFiles() {
  static std::set<std::string> held;
  return held;
}

}  // namespace

bool tryLockStore(int, const std::filesystem::path& lockFile) {
  if (!pageHoldsStore() || !heldLockFiles().insert(lockFile.lexically_normal().string()).second) {
    errno = EWOULDBLOCK;
    return false;
  }
  return true;
}

void unlockStore(int, const std::filesystem::path& lockFile) {
  heldLockFiles().erase(lockFile.lexically_normal().string());
}

#else

bool tryLockStore(int fd, const std::filesystem::path&) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

void unlockStore(int, const std::filesystem::path&) {}  // closing the file lets go

#endif

}  // namespace platform

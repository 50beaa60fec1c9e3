// The key-value store's lock against a second running game, as the platform has it: the
// kernel's advisory file lock on the desktop; in the browser, whose file system has no locks
// (every flock succeeds), the page's lock (taken before main, src/app/web/pre.js) against a
// second tab and a table of held lock files against a second store in the same page.
#pragma once

#include <filesystem>

namespace platform {

// Takes the lock on the open lock file `fd` without waiting. False with errno EWOULDBLOCK when
// another holder has it, with another errno when locking failed.
bool tryLockStore(int fd, const std::filesystem::path& lockFile);
// Lets go of it, before `fd` is closed.
void unlockStore(int fd, const std::filesystem::path& lockFile);

}  // namespace platform

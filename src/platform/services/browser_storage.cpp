/*
 * Compares the watched file's stamp and size with the last pair seen and, on a difference, calls
 * the page's `persist` hook.
 */
#include "platform/services/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <system_error>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

// Takes the file as it stands for the baseline, so an unchanged file causes no copy; a missing one
// leaves the stamp at -1, and its first appearance counts as a change.
BrowserStorage::BrowserStorage(fs::path watchedFile) : file_(std::move(watchedFile)) {
  std::error_code ec;
  const auto stamp = fs::last_write_time(file_, ec);
  if (!ec) {
    lastStamp_ = stamp.time_since_epoch().count();
    lastSize_ = fs::file_size(file_, ec);
  }
}

void BrowserStorage::poll() {
  if (file_.empty()) return;
  std::error_code ec;
  const auto stamp = fs::last_write_time(file_, ec);
  if (ec) return;  // nothing saved yet
  const std::int64_t now = stamp.time_since_epoch().count();
  const std::uintmax_t size = fs::file_size(file_, ec);
  if (now == lastStamp_ && size == lastSize_) return;
  lastStamp_ = now;
  lastSize_ = size;
  persistNow();
}

void BrowserStorage::persistNow() {
#ifdef __EMSCRIPTEN__
  EM_ASM({
    if (Module.persist) Module.persist();
  });
#endif
}

}  // namespace platform

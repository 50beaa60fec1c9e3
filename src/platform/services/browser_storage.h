// Files that outlive the page: the page mounts a folder backed by the browser's IndexedDB
// and loads it before the game starts (see src/app/web/pre.js); this writes changes back.
//
// A save is seen by the watched file's modification time and size changing. Copies run one at
// a time; a change during a copy starts another after it, and a failed copy is logged by the
// page and retried. Outside a browser build nothing needs copying and every call does nothing.
#pragma once

#include <cstdint>
#include <filesystem>

namespace platform {

class BrowserStorage {
 public:
  explicit BrowserStorage(std::filesystem::path watchedFile);

  // Every frame: copies the folder back when the watched file changed since the last look.
  void poll();
  // Copies now (the tab is being hidden, the page may not come back).
  void persistNow();

 private:
  std::filesystem::path file_;
  std::int64_t lastStamp_ = -1;
  std::uintmax_t lastSize_ = 0;
};

}  // namespace platform

/*
 * A non-empty environment variable is taken as it is, while a folder above the executable counts
 * only if it holds assets/levels.json; a failed /proc lookup leaves the fallback.
 */
#include "app/paths.h"

#include <cstdlib>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

std::filesystem::path findAssetsDir() {
  if (const char* env = std::getenv("STACKFIRE_ASSETS"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      if (fs::exists(dir / "assets" / "levels.json", ec)) return dir / "assets";
    }
  }
#ifdef STACKFIRE_ASSETS_DIR
  return STACKFIRE_ASSETS_DIR;
#else
  return "assets";
#endif
}

}  // namespace app

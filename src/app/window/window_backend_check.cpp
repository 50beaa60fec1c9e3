/*
 * Vets a window module's table in stages, presence, then layout and size, then build id, and gives
 * the first mismatch as the refusal text.
 */
#include "app/window/window_backend_check.h"

#include "app/window/build_id.h"

#include <cstring>

namespace app {

std::string programBuildId() { return kBuildId; }

std::optional<std::string> backendRefusal(const WindowBackend* table, const std::string& path) {
  // Must precede the read of buildId, whose offset is only known once layout and size agree; a
  // null table stops here too.
  if (!table || table->layout != WindowBackend::kLayout || table->size != sizeof(WindowBackend))
    return "no window back end (" + path + " was built for another version of the program)";
  // Read no further than the field, whatever the module put there.
  const std::string module(table->buildId, ::strnlen(table->buildId, WindowBackend::kBuildIdSize));
  if (module != kBuildId)
    return "no window back end (" + path + " is from another build: build " + (module.empty() ? "unknown" : module) +
           ", this program is build " + kBuildId + ")";
  return std::nullopt;
}

}  // namespace app

// Whether the program can call through a window back end's table: one of another layout or
// of another build than the program's own is refused, with the reason.
#pragma once

#include "app/window/window_backend.h"

#include <optional>
#include <string>

namespace app {

// The refusal ("no window back end (<path> ...)") for the table the module at `path`
// answered with (null when it had none), or nothing when the table is this build's.
[[nodiscard]] std::optional<std::string> backendRefusal(const WindowBackend* table, const std::string& path);

// This program's build id, as a table of its own build carries it.
[[nodiscard]] std::string programBuildId();

}  // namespace app

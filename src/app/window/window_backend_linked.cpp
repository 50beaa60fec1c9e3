#include "app/window/window_backend.h"

namespace app {

// Linked into this binary: always there.
const WindowBackend* windowBackend(std::string*) { return stackfire_window_backend(); }

}  // namespace app

// The screen edges a phone covers (notch, home bar) as the browser page measured them from its
// CSS (env(safe-area-inset-*)): CSS pixels, that is window points. Nothing outside a page, or
// before the page has measured them.
#pragma once

#include "platform/core/screen_insets.h"

#include <optional>

namespace platform::sdl {

std::optional<ScreenInsets> pageSafeInsets();

}  // namespace platform::sdl

#include "platform/sdl/page_safe_insets.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform::sdl {

#ifdef __EMSCRIPTEN__

namespace {

// One side of Module.safeInsets ([top, right, bottom, left], kept by the page's shell), or -1
// while the page has none.
EM_JS(double, pageSafeInset, (int side), {
  const insets = Module.safeInsets;
  if (!insets || insets.length !== 4) return -1;
  const value = Number(insets[side]);
  return isFinite(value) && value > 0 ? value : 0;
});

}  // namespace

std::optional<ScreenInsets> pageSafeInsets() {
  if (pageSafeInset(0) < 0) return std::nullopt;
  return ScreenInsets{static_cast<float>(pageSafeInset(0)), static_cast<float>(pageSafeInset(1)),
                      static_cast<float>(pageSafeInset(2)), static_cast<float>(pageSafeInset(3))};
}

#else

std::optional<ScreenInsets> pageSafeInsets() { return std::nullopt; }

#endif

}  // namespace platform::sdl

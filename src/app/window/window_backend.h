// The window back end as the rest of the program sees it: the few calls that need a window,
// a renderer or the sound card. On the desktop these live in a module of their own
// (stackfire_window.so beside the program), loaded only when a run asks for one of them, so a
// headless run never maps SDL and the libraries it brings. Tests, benchmarks and the browser
// build link the same code directly; windowBackend() hides which of the two it is.
#pragma once

#include "app/program/options.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {
class Engine;
}

namespace app {

struct WindowBackend {
  // A module built from other sources than the program has another layout; the loader
  // refuses it rather than call through a wrong table.
  static constexpr std::uint32_t kLayout = 2;
  static constexpr std::size_t kBuildIdSize = 33;  // 32 hex digits and the end
  std::uint32_t layout = kLayout;
  std::uint32_t size = sizeof(WindowBackend);
  // The build that made the module ("app/window/build_id.h"). Even with the same layout, a
  // module of another build calls into a program whose functions and statics differ from
  // the ones it was linked against, so only the program's own build is taken.
  char buildId[kBuildIdSize] = {};

  int (*runWindow)(const Options& options) = nullptr;
  int (*runReplayWindow)(const Options& options) = nullptr;
  int (*runScreenshot)(const Options& options) = nullptr;
  bool (*drawPng)(platform::Engine& engine, int width, int height, const std::string& fontPath,
                  const std::string& path, std::string* error) = nullptr;
};

// The back end, loaded on the first call; null when it cannot be, with the reason in `whyNot`
// ("no window back end (...)", the loader's own words inside). Later calls give the same answer.
const WindowBackend* windowBackend(std::string* whyNot);

}  // namespace app

// The module's one entry point (also present where the back end is linked in).
extern "C" const app::WindowBackend* stackfire_window_backend();

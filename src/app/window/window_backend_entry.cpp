#include "app/window/window_backend.h"

#include "app/window/build_id.h"
#include "app/window/window_driver.h"

namespace {

// Made by the compiler, so the table, build id and all, is a constant in the module's image.
constexpr app::WindowBackend makeTable() {
  static_assert(sizeof(app::kBuildId) == app::WindowBackend::kBuildIdSize);
  app::WindowBackend b;
  for (std::size_t i = 0; i < app::WindowBackend::kBuildIdSize; ++i) b.buildId[i] = app::kBuildId[i];
  b.runWindow = app::runWindow;
  b.runReplayWindow = app::runReplayWindow;
  b.runScreenshot = app::runScreenshot;
  b.drawPng = app::drawPng;
  return b;
}

}  // namespace

extern "C" const app::WindowBackend* stackfire_window_backend() {
  static constexpr app::WindowBackend backend = makeTable();
  return &backend;
}

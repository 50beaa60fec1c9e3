/*
 * Fills one table of function pointers on the first call and returns the same address on every
 * later one.
 */
#include "app/window_backend.h"

#include "app/window_driver.h"

extern "C" const app::WindowBackend* stackfire_window_backend() {
  static const app::WindowBackend backend = [] {
    app::WindowBackend b;
    b.runWindow = app::runWindow;
    b.runReplayWindow = app::runReplayWindow;
    b.runScreenshot = app::runScreenshot;
    b.drawPng = app::drawPng;
    return b;
  }();
  return &backend;
}

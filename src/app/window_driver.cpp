/*
 * Turns a window run into a headless match, played on a copy of the caller's options, while a
 * screenshot fails with exit code 2.
 */
#include "app/window_driver.h"

#include "app/headless_driver.h"

#include <cstdio>

namespace app {

int runWindow(const Options& options) {
  std::puts("This build has no window yet; playing a headless match instead (see --headless).");
  Options headless = options;
  headless.headless = true;
  return runHeadless(headless);
}

int runScreenshot(const Options& options) {
  std::fputs("stackfire: screenshots need the window back end, which this build lacks\n", stderr);
  return 2;
}

}  // namespace app

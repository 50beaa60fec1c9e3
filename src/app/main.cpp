/*
 * Hands the parsed options to one driver, a screenshot going before headless, and exits with that
 * driver's code.
 */
#include "app/headless_driver.h"
#include "app/options.h"
#include "app/window_driver.h"

#include <cstdio>

int main(int argc, char** argv) {
  app::Options options;
  if (auto code = app::parseOptions(argc, argv, options)) return *code;
  if (!options.screenshot.empty()) return app::runScreenshot(options);
  if (options.headless) return app::runHeadless(options);
  return app::runWindow(options);
}

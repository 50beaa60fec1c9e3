#include "app/balance/balance_lab.h"
#include "app/engine_setup.h"
#include "app/headless/headless_driver.h"
#include "app/program/online_entry.h"
#include "app/program/options.h"
#include "app/program/paths.h"
#include "app/replay/replay_session.h"
#include "app/window/window_launch.h"

#ifdef __EMSCRIPTEN__
#include "app/window/window_driver.h"
#endif

#include <cstdio>

int main(int argc, char** argv) {
  app::Options options;
  if (auto code = app::parseOptions(argc, argv, options)) return *code;
  // The lab plays on memory stores only; it checks its own output folder.
  if (options.balance) return app::runBalance(*options.balance);
  // Refused before anything starts, so nothing at a wrong path is touched.
  if (auto problem = app::pathProblem(options)) {
    std::fprintf(stderr, "stackfire: %s\n", problem->c_str());
    return 2;
  }
#ifndef __EMSCRIPTEN__
  // A window is for a player: its log goes to a file, not over their terminal.
  if (!options.headless && options.screenshot.empty()) app::sendWindowLogBesideStore(options);
#endif
  app::startLogFile(options);
  if (!options.replayPath.empty() || !options.replayLink.empty()) return options.headless ? app::runReplay(options) : app::openReplayWindow(options);
  if (!options.screenshot.empty()) return app::takeScreenshot(options);
#ifndef __EMSCRIPTEN__
  if (!options.connectUrl.empty()) return app::runOnlineMatch(options);
#endif
  if (options.headless) return app::runHeadless(options);
#ifdef __EMSCRIPTEN__
  return app::runBrowser(options);
#else
  return app::openWindow(options);
#endif
}

/*
 * Each launcher asks for the window back end first and, when there is one, passes the options on
 * and returns its exit code unchanged. Without one, the reason collected in a local string goes
 * into the fallback's message.
 */
#include "app/window/window_launch.h"

#include "app/headless/headless_driver.h"
#include "app/replay/replay_session.h"
#include "app/window/window_backend.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace app {

int openWindow(const Options& options) {
  std::string why;
  if (const WindowBackend* backend = windowBackend(&why)) return backend->runWindow(options);
  // Only here is the reason passed on without a prefix, so its first letter is raised. The empty
  // check comes first because there may be no letter to change.
  if (!why.empty()) why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
  return playHeadlessInstead(options, why);
}

int openReplayWindow(const Options& options) {
  std::string why;
  if (const WindowBackend* backend = windowBackend(&why)) return backend->runReplayWindow(options);
  std::fprintf(stderr, "stackfire: %s; checking the replay headless instead\n", why.c_str());
  return runReplay(options);
}

int takeScreenshot(const Options& options) {
  std::string why;
  if (const WindowBackend* backend = windowBackend(&why)) return backend->runScreenshot(options);
  std::fprintf(stderr, "stackfire: cannot take the screenshot: %s\n", why.c_str());
  return 1;
}

}  // namespace app

// What main() starts when a run needs the window back end, and what it does instead when the
// back end is missing: a window run plays a headless match as it does without a display, a
// replay is checked headless, and a screenshot fails with the reason and exit code 1.
#pragma once

#include "app/program/options.h"

namespace app {

int openWindow(const Options& options);
int openReplayWindow(const Options& options);
int takeScreenshot(const Options& options);

}  // namespace app

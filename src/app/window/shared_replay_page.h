// The browser page opened on a shared link (its "#replay=" fragment, as --replay-link) or on a
// replay file dropped on it or picked (as --replay): it plays that replay alone, as --replay
// does in a window, on a memory store, so the player's own progress is neither read nor
// written. Its leave button (PLAY) loads the page without the fragment: the game. A link or
// file that holds no playable replay gives one line on the page, with a way on to the game.
#pragma once

#include "app/program/options.h"

namespace app {

#ifdef __EMSCRIPTEN__
// Returns once the page runs the frames (0), or at once with 2 for an unplayable replay.
int runSharedReplayPage(const Options& options);
#endif

}  // namespace app

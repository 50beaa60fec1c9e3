// The online match (--connect), which the networking module (src/net/) provides: the
// program calls it, and the game's code knows nothing of sockets.
#pragma once

#include "app/program/options.h"

namespace app {

// Exit code 0 when the match ended with the same result here and on the server, 1 when the
// results differ or the replay could not be written, 2 when there was no match.
int runOnlineMatch(const Options& options);

}  // namespace app

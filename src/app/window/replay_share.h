// SHARE at the end of a watched replay: a link to the browser page that plays the replay (its
// file deflated in the link's fragment). The page hands it to the system's share sheet or the
// clipboard and shows it, or saves the replay as a file when the link would be too long; the
// desktop window copies the link to the clipboard.
#pragma once

#include "app/replay/replay_file.h"

#include <string>

namespace platform {
class Log;
}

namespace app {

// Shares the replay; the line says what was done, for the screen. The link goes to `log` too.
std::string shareReplay(const Replay& replay, platform::Log& log);

// The name a replay sent as a file goes by.
std::string sharedReplayFileName(const Replay& replay);

}  // namespace app

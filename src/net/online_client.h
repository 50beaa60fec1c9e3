// The headless online client: asks the match server for a room or a quick match, plays its
// seat's copy of the match in a live replay session, never past the frames the server has
// confirmed, sends its automatic player's picks as taps and every turn's hash, and compares
// its result with the server's.
#pragma once

#include "app/program/options.h"

#include <functional>
#include <string>

namespace net {

// What the client prints: ROOM CODE, SEAT side, its RESULT line, refusals, hash mismatches
// and its tap latency. Exit codes as app::runOnlineMatch's.
int playOnline(const app::Options& options, const std::function<void(const std::string&)>& out);

}  // namespace net

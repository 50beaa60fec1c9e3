// Room codes and seat tokens, drawn from the system's random source: a code a friend is told
// must not be guessable, and the match's own random numbers stay untouched.
#pragma once

#include <string>

namespace net {

[[nodiscard]] std::string newRoomCode();   // kRoomCodeLength letters, 35 bits
[[nodiscard]] std::string newSeatToken();  // 32 hex digits, 128 bits
[[nodiscard]] unsigned long long newMatchSeed();

}  // namespace net

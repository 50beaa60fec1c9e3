// The program's version: what `--version` prints and what every replay file records, so a
// replay played by another version can say so instead of pointing at a turn.
#pragma once

namespace app {

inline constexpr const char* kVersion = "0.2.0";

}  // namespace app

// The state a turn leaves, as the replay hashes it: each side's floors (health, box number,
// position rounded to a hundredth), the board's cards (place, id, whether they can still be
// played) and whose turn opens.
#pragma once

#include "app/replay/replay_file.h"

namespace app {

[[nodiscard]] TurnHashes hashTurnState(bool userTurnOpens, long frame);

// "floor healths, positions, board, turn timing": the parts in which two hashes differ.
[[nodiscard]] std::string differingParts(const TurnHashes& recorded, const TurnHashes& replayed);

}  // namespace app

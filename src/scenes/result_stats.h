// The statistics part of the win and loss dialogs: the line that says why the match ended,
// both towers' health, the floors each side destroyed, the health each side built and the
// turns it lost to the timer, a graph of both towers' health over the match, and what each
// side's cards dealt. match/result_stats_view.h fills it when the result is raised.
#pragma once

namespace platform {
class Node;
class World;
}  // namespace platform

namespace game {
class ResultStatsView;
}

namespace scenes {

// Dialog rows (reference pixels of the screen, y up) that the screens place around.
inline constexpr float kStatsCoinsY = 527;
inline constexpr float kStatsButtonsY = -100;
inline constexpr float kStatsReplayY = -222;

// Builds the elements into `screen` (a result screen's root) and the view that fills them
// on a node of its own under `canvas`, which stays active while the screen is hidden.
// `withCoins`: a coin row of its own (the loss screen; the win screen has CoinGain).
game::ResultStatsView& addResultStats(platform::World& world, platform::Node& canvas, platform::Node& screen,
                                      bool forWin, bool withCoins);

}  // namespace scenes

// What a replay on screen shows over the match it plays again: a "REPLAY" mark, its own
// pause button where the match's is, the speed buttons, the panel while it is paused and
// its end (watch again, or back / close). All of it lies on a canvas of its own above the
// match's, built after the battle scene; the program that plays the replay hit-tests it
// (the replay's taps come from its file, none from the player), so none of it changes the
// match.
#pragma once

#include "platform/core/ref.h"

#include <array>
#include <string>

namespace platform {
class Node;
class World;
class UiButton;
class UiText;
}  // namespace platform

namespace scenes {

// The speeds a replay plays at, times real time, in the order of their buttons.
inline constexpr std::array<double, 3> kReplaySpeeds{1, 2, 4};

// The end's buttons: two, or three with SHARE between them and its line below the row.
struct ReplayEndButtons {
  platform::Ref<platform::UiButton> again;
  platform::Ref<platform::UiButton> leave;
  platform::Ref<platform::UiButton> share;
  platform::Ref<platform::UiText> shareLine;  // what sharing did
};

struct ReplayOverlay {
  platform::NodeRef root;      // the canvas
  platform::NodeRef controls;  // the mark, the pause and the speed buttons: while it plays
  platform::Ref<platform::UiButton> pause;
  std::array<platform::Ref<platform::UiButton>, kReplaySpeeds.size()> speeds;
  platform::NodeRef paused;  // the panel while paused
  platform::Ref<platform::UiButton> resume;
  platform::Ref<platform::UiButton> pausedLeave;
  platform::NodeRef ended;  // the end's own panel, for a replay that stopped without a result
  platform::Ref<platform::UiText> endedLine;
  ReplayEndButtons endedButtons;
};

// Builds the overlay in `world` (the replay's, its battle scene loaded). `leaveCaption` names
// what leaving does: back to the game's result beside it, or closing the replay's window.
// Everything but the controls starts hidden.
ReplayOverlay addReplayOverlay(platform::World& world, const std::string& leaveCaption);

// The end's buttons in the row where a result screen has its own (which the caller hides),
// as children of `screen` so that they grow in with it; `share` adds SHARE.
ReplayEndButtons addReplayEndButtons(platform::World& world, platform::Node& screen, const std::string& leaveCaption,
                                     bool share = false);

// Shows which speed plays: the button of `chosen` (an index of kReplaySpeeds, or -1 for a
// speed that has none) stands out.
void showReplaySpeed(const ReplayOverlay& overlay, int chosen);

}  // namespace scenes

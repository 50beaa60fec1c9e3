// The match's interface on the battle canvas: the level label, the turn timer with its
// TurnManager, the turn banner, the spinning arrow that picks the first side, the pause
// button and the result screens under the UIManager.
#pragma once

#include "platform/core/ref.h"

namespace platform {
class Node;
class World;
class UiImage;
class UiText;
}  // namespace platform

namespace game {
class UIManager;
class TurnManager;
class ArrowRotation;
}  // namespace game

namespace scenes {

struct MatchHud {
  platform::Ref<platform::UiImage> bannerImage;
  platform::Ref<platform::UiText> bannerCaption;
  platform::Ref<game::TurnManager> turnManager;
  platform::Ref<platform::UiText> levelLabel;
};

// The labels, the timer and the banner; call before the card panel (the banner is passed
// to the board).
MatchHud addMatchHud(platform::World& world, platform::Node& canvas);

// The arrow (with a shield over the board while it spins), the pause button and the
// screens; call after the card panel so that they lie above it.
platform::Ref<game::UIManager> addMatchScreens(platform::World& world, platform::Node& canvas, const MatchHud& hud);

}  // namespace scenes

// Where things stand in the battle world (world units; the ground line is y = 0) and on
// the canvas (reference pixels, 1080 x 1920, origin at the centre, y up). The camera looks
// from -z towards +z at the z = 0 plane with a 70 degree field of view, framed so that the
// card panel covers the lower third of the screen and ten floors fit above the ground.
#pragma once

#include "platform/core/math.h"

namespace scenes::layout {

inline constexpr platform::Vec3 kCameraPosition{0.0f, 2.6f, -11.5f};
inline constexpr float kCameraFieldOfView = 70.0f;

inline constexpr float kGroundY = 0.0f;
inline constexpr float kTowerX = 2.0f;  // the player's tower at -kTowerX, the enemy's at +kTowerX
inline constexpr float kFloorHeight = 1.0f;
inline constexpr float kFloorWidth = 1.5f;
inline constexpr int kFloorSlots = 16;  // slot positions for every floor index a tower can reach

// The world the framing keeps in view: both towers and a strip of ground on either side,
// the ground a little below the line, and at least this many units above it.
inline constexpr float kFramedHalfWidth = 3.6f;
inline constexpr float kFramedGroundDepth = 0.6f;
inline constexpr float kFramedMinTop = 6.0f;
inline constexpr float kFramedHeroRoom = 1.4f;  // the hero (1.05 units) and a margin

// Canvas: the card board in the lower part of the screen, the health bar and turn banner
// at the top. Positions are for the reference canvas; on a taller window the HUD keeps its
// distance from the top edge and the board from the bottom edge (scenes/screen_edges.h).
// The board is tall enough that three rows of cards stay at least 48 dp (144 reference
// pixels) wide.
inline constexpr platform::Vec2 kCanvasSize{1080, 1920};
inline constexpr platform::Vec2 kCardPanelCentre{0, -630};
inline constexpr platform::Vec2 kCardPanelSize{1000, 640};
// A window from 1.2 times as wide as tall on is laid out in landscape, on a canvas of the
// reference turned (the window's short side is 1080 reference pixels, 3 a dp, as in portrait
// from 9:16 on): the board stands at the right edge with the turn banner and the timer above
// it, the towers beside it under the health bar, the level label and pause button top left.
inline constexpr float kLandscapeFrom = 1.2f;
inline constexpr platform::Vec2 kLandscapeCanvasSize{1920, 1080};
// On a landscape window the board's centre, from the middle of the right edge: clear of
// the edge and the bottom, below the banner and the timer.
inline constexpr platform::Vec2 kLandscapeCardPanelCentre{-520, -200};
// The right-hand column over the board, from the canvas's top right corner: its middle, the
// banner (as wide as the board, so its captions keep their size) and the timer below it.
inline constexpr float kLandscapeColumnX = -520;
inline constexpr platform::Vec2 kLandscapeBannerSize{1000, 120};
inline constexpr float kLandscapeBannerY = -90;
inline constexpr float kLandscapeTimerY = -215;
inline constexpr float kLandscapeBoardHintY = -330;
// The middle of the towers' part of a landscape canvas, from the canvas's middle.
inline constexpr float kLandscapeWorldX = -520;
// The spinning arrow's dial, and where it goes on a landscape window (over the board, which
// it shields while it spins), from the middle of the right edge.
inline constexpr platform::Vec2 kDialCentre{0, 150};
inline constexpr platform::Vec2 kLandscapeDialCentre{-520, -170};
inline constexpr platform::Vec2 kHealthBarCentre{0, 860};
inline constexpr platform::Vec2 kTurnBannerCentre{0, 700};
inline constexpr platform::Vec2 kTurnBannerSize{620, 120};

}  // namespace scenes::layout

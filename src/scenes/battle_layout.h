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
// On a landscape window the board's centre, from the middle of the right edge: clear of
// the edge and centred in the height below the HUD.
inline constexpr platform::Vec2 kLandscapeCardPanelCentre{-530, -215};
// The spinning arrow's dial, and where it goes on a landscape window (above the board).
inline constexpr platform::Vec2 kDialCentre{0, 150};
inline constexpr platform::Vec2 kLandscapeDialCentre{-530, 320};
inline constexpr platform::Vec2 kHealthBarCentre{0, 860};
inline constexpr platform::Vec2 kTurnBannerCentre{0, 700};

}  // namespace scenes::layout

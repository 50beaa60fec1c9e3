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

// Canvas: the card board in the lower part of the screen, the health bar and turn banner
// at the top.
inline constexpr platform::Vec2 kCanvasSize{1080, 1920};
inline constexpr platform::Vec2 kCardPanelCentre{0, -640};
inline constexpr platform::Vec2 kCardPanelSize{1000, 600};
inline constexpr platform::Vec2 kHealthBarCentre{0, 860};
inline constexpr platform::Vec2 kTurnBannerCentre{0, 700};

}  // namespace scenes::layout

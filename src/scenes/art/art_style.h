// The look every game picture shares: neutral tones (the team colours come from the
// content as tints), the outline width, and the helpers for outlines and metal parts.
// Tinted layers are drawn in these whites and greys so that a tint decides their colour.
#pragma once

#include "platform/draw/image.h"

namespace scenes::art {

using platform::Color;
using platform::Image;
using platform::Raster;
using platform::Shape;
using platform::Vec2;

inline const Color kWhiteTone{1, 1, 1, 1};
inline const Color kLightTone{0.86f, 0.88f, 0.92f, 1};
inline const Color kShadeTone{0.70f, 0.72f, 0.78f, 1};
inline const Color kArtOutline = Color::rgb(28, 32, 48);
inline const Color kArtMetal = Color::rgb(150, 160, 176);
inline const Color kArtMetalDark = Color::rgb(84, 92, 108);
inline const Color kGlass = Color::rgb(170, 240, 255);
inline const Color kGold = Color::rgb(255, 200, 60);
inline const Color kFireHot = Color::rgb(255, 236, 120);
inline const Color kFire = Color::rgb(255, 140, 30);
inline const Color kFireDeep = Color::rgb(226, 58, 24);

inline constexpr float kLine = 6;  // outline width of world art, in texture pixels (240 px = 1.5 units)

// The ring that an outline paints: the shape minus its interior.
Shape border(const Shape& s, float width);
void outline(Raster& r, const Shape& s, float width = kLine);
// A metal part with outline and a light edge on top, in the overlay.
void metal(Raster& r, const Shape& s, Color body = kArtMetal);

// Each side's shape, so that the sides differ without their colours: the player's a round
// shield with a dot, the enemy's a spiked diamond. Drawn outlined in `fill`, `size` across.
void sideEmblem(Raster& r, Vec2 centre, float size, bool enemy, Color fill);

}  // namespace scenes::art

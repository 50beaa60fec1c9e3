// Procedural art: every image name the content uses ("box/mortar", "ui/card", ...) maps
// to a drawing made once in code. There are no art files.
//
// An image has up to two layers. The tinted layer is drawn in whites and greys and is
// multiplied by the sprite's (or UI image's) colour, so the content's palette decides the
// colour of a floor, a card or a bar. The overlay is drawn on top with only the colour's
// alpha applied: outlines, metal parts, emblems that keep their own colours.
// Images that are stretched to arbitrary rectangles (panels, buttons, cards) carry a
// nine-slice border so their corners keep their shape.
#pragma once

#include "platform/sdl/raster.h"

#include <optional>
#include <string_view>

namespace platform::sdl {

struct ArtImage {
  Raster tinted{1, 1};
  std::optional<Raster> overlay;
  int sliceBorder = 0;  // pixels of each edge that do not stretch; 0 = stretch the whole image
};

// The drawing for `name`, or nothing when the name is unknown. A suffix "#RRGGBB" (hex)
// gives the image that base colour: "box/mortar#3488E8" drawn white is blue, and a tint
// still multiplies it (for content whose tint returns to white after a blink).
std::optional<ArtImage> drawArt(std::string_view name);
// What unknown names get: a rounded rectangle with an outline, in the colour given.
ArtImage drawFallbackArt();

// Neutral tones of the look (the team colours come from the content as tints).
inline const Color kArtOutline = Color::rgb(28, 32, 48);
inline const Color kArtMetal = Color::rgb(150, 160, 176);
inline const Color kArtMetalDark = Color::rgb(84, 92, 108);

}  // namespace platform::sdl

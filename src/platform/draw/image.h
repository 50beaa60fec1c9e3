// A procedural image, drawn once in code into rasters.
//
// It has up to two layers. The tinted layer is drawn in whites and greys and is
// multiplied by the sprite's (or UI image's) colour, so the content's palette decides the
// colour of what is drawn. The overlay is drawn on top with only the colour's alpha
// applied: outlines and parts that keep their own colours.
// Images that are stretched to arbitrary rectangles (panels, buttons) carry a nine-slice
// border so their corners keep their shape.
#pragma once

#include "platform/draw/raster.h"

#include <optional>

namespace platform {

struct Image {
  Raster tinted{1, 1};
  std::optional<Raster> overlay;
  int sliceBorder = 0;  // pixels of each edge that do not stretch; 0 = stretch the whole image
};

// The tinted layer times `colour`'s red, green and blue (taken at 8 bits a channel, as a
// texture holds them) with the overlay over it. The colour's alpha is left to the drawer.
Raster composeImage(const Image& image, Color colour);

// The overlay over the untinted layer in one raster, for stamping into another image.
Raster flattenImage(const Image& image);

}  // namespace platform

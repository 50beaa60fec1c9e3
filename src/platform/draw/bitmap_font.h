// A tiny built-in 5 x 7 font, used when no TrueType font can be opened, so texts stay
// readable (upper case, digits, common punctuation; lower case shows as upper case and
// anything else as a box).
#pragma once

#include "platform/draw/raster.h"

#include <string_view>

namespace platform {

// White glyphs on transparent, `pixelHeight` tall (rounded to whole cells); at least 1 x 1.
Raster renderBitmapText(std::string_view text, int pixelHeight);

// The same glyphs for a text drawn over a busy picture (a number on a card's face): bold
// strokes (wider by a third of a cell) and a rim `outline` pixels wide around every stroke in
// `rim`, as two rasters of one size, the white glyphs padded by the rim and the rim alone,
// drawn rim first.
struct OutlinedBitmapText {
  Raster fill{1, 1};
  Raster rim{1, 1};
};
OutlinedBitmapText renderOutlinedBitmapText(std::string_view text, int pixelHeight, bool bold, int outline, Color rim);

}  // namespace platform

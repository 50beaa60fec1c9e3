// A tiny built-in 5 x 7 font, used when no TrueType font can be opened, so texts stay
// readable (upper case, digits, common punctuation; lower case shows as upper case and
// anything else as a box).
#pragma once

#include "platform/draw/raster.h"

#include <string_view>

namespace platform {

// White glyphs on transparent, `pixelHeight` tall (rounded to whole cells); at least 1 x 1.
Raster renderBitmapText(std::string_view text, int pixelHeight);

}  // namespace platform
